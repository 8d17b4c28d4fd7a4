/*
 * Draws one partner as a list row and passes taps on its buttons to whoever set the callbacks.
 * setData fills the row from the partner, setUsage picks the button groups, and report hands the
 * partner to a callback if both are there. A row without a partner is left as it is and reports
 * nothing.
 */
#include "Game/partners/list/QOR_PartnerNodeMain.h"

#include "Game/core/helper/Holders.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/text/LevelTexts.h"
#include "Game/core/widgets/QOR_NodeStar.h"
#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"
#include "Game/partners/evolve/QOR_CardLayerEnhance.h"
#include "Game/partners/list/PartnerListIds.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

QOR_PartnerNodeMain::QOR_PartnerNodeMain() : QOR_ResWindow("res/card_node_unit.ccbi")
{
    bindSize();
    QOR_BIND(m_pLabelName, m_pLabelAttack, m_pLabelHp, m_pNodeIcon, m_pNodeBattle, m_pNodeStar, m_pSpriteUpgradeLevel);
    QOR_BIND(m_pNodeNomal, m_pNodeSelect, m_pNodeChoose, m_pBtnSelect, m_pSpriteChoose);
    QOR_TAP(onSelectChooseClicked);
    bindTap("onUpdateLvClicked", [this] { reportTutorialStep(m_onLevelUp); });
    bindTap("onEnhanceClicked", [this] { reportTutorialStep(m_onEvolve); });
    bindTap("onSelectClicked", [this] { reportTutorialStep(m_onSelect); });
    bindTap("oUpgradeClicked", [this] { report(m_onStarUp, this); });
}

RefPtr<QOR_PartnerNodeMain> QOR_PartnerNodeMain::create(bool isTutorialTarget)
{
    const auto cell = make<QOR_PartnerNodeMain>();
    if (cell && !isTutorialTarget)
        cell->ignoreTutorialNodes();
    return cell;
}

RefPtr<QOR_PartnerNodeMain> QOR_PartnerNodeMain::createForChooser(const RefPtr<QOR_PartnerData>& partner, int usage)
{
    const auto row = create();
    if (!row)
        return nullptr;
    row->setData(partner);
    row->setUsage(usage);
    // The row is centred on its origin, so half its size puts it flush in the cell's corner: 608 x
    // 164 gives (304, 82).
    row->setPosition({row->size().width / 2, row->size().height / 2});
    return row;
}

void QOR_PartnerNodeMain::setData(const RefPtr<QOR_PartnerData>& partner)
{
    m_partner = partner;
    onResetWnd();
}

void QOR_PartnerNodeMain::setUsage(int usage)
{
    // The usage is a sum of bits: 6 shows the kTrain and kSelect groups together, as 6 & 2 and 6 &
    // 4 are both non-zero.
    m_pNodeNomal->setVisible(usage & kTrain);
    m_pNodeSelect->setVisible(usage & kSelect);
    m_pNodeChoose->setVisible(usage & kChoose);
    // The stars give way to the tick box.
    m_pNodeStar->setVisible(!m_pNodeChoose->isVisible());
}

void QOR_PartnerNodeMain::onResetWnd()
{
    if (!m_partner)
        return;
    m_pLabelName->setText(withLevel(m_partner->getLevel(), m_partner->getName()));
    m_pLabelAttack->setText(std::to_string(m_partner->getAttack()));
    m_pLabelHp->setText(std::to_string(m_partner->getMaxHp()));
    m_pNodeBattle->setVisible(m_partner->getIsInTeam());
    showIcon();

    // Without a template the texts and the icon above are still filled in, but name colour, stars
    // and step stay as they were.
    const QOR_PartnerTemplate* kind = m_partner->getPartnerTemplate();
    if (!kind)
        return;
    instance<QOR_IconDecorationData>().setTextColor(m_pLabelName, kind->getStar());
    QOR_NodeStar::showIn(*m_pNodeStar, kind->getStar(), QOR_NodeStar::Alignment::Left);
    m_pSpriteUpgradeLevel->setPicture(
        fmt::format("jj_letter_big_{}.png", QOR_PartnerData::getStepByCardId(int(kind->getTypeID()))));
}

void QOR_PartnerNodeMain::showIcon()
{
    if (auto* unit = refillWith<QOR_NodeIconUnit>(*m_pNodeIcon)) {
        unit->setPetData(m_partner);
        // The row has its own name label, so the icon's is blanked.
        unit->setNameText("");
    }
}

void QOR_PartnerNodeMain::report(const PartnerCallback& callback, Node* cell)
{
    if (callback && m_partner)
        callback(cell, *m_partner);
}

void QOR_PartnerNodeMain::reportTutorialStep(const PartnerCallback& callback)
{
    instance<QOR_TutorialManager>().trigpetComplete();
    report(callback, this);
}

void QOR_PartnerNodeMain::onSelectChooseClicked()
{
    instance<QOR_TutorialManager>().trigpetComplete();
    if (!m_onChoose)
        return;
    // The tap flips the tick: a hidden one means that the partner is now being chosen.
    const bool chosen = !m_pSpriteChoose->isVisible();
    const QOR_CardLayerEnhance* evolveWindow = QOR_CardLayerEnhance::getInstance();
    // The limit applies only to adding, so a tick can still be taken away at the full number.
    // Without an evolve window there is no limit here.
    if (chosen && evolveWindow && evolveWindow->getChooseNum() >= evolve::kMostMaterials)
        return showMessage(partnerlist::text::TooManyChosen);
    setSelectedChoose(chosen);
    report(m_onChoose, chosen ? this : nullptr);
}

/*
 * Fills a full-screen card for an owned partner or a bare template, and opens one detail section
 * at a time in a container. A refresh runs onResetWnd, which writes the numbers from whichever
 * source is set and then rebuilds the talents, the picture and the form icons. Menu taps go
 * through showDetail, which has createDetail build the section and feeds it from the same partner
 * or template. Taps on form icons replace the whole window through QOR_CardLayerDetail. onResetWnd
 * does not rebuild a section that is already open.
 */
#include "Game/partners/detail/QOR_CardLayerMain.h"

#include "Game/core/helper/Holders.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/icons/QOR_PartnerNodeIcon.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/text/LevelTexts.h"
#include "Game/core/widgets/QOR_NodeStar.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/partners/data/QOR_PartnerDestiny.h"
#include "Game/partners/detail/CardIds.h"
#include "Game/partners/detail/QOR_CardLayerDetail.h"
#include "Game/partners/detail/QOR_CardNodeDescription.h"
#include "Game/partners/detail/QOR_CardNodeEvolutionSkills.h"
#include "Game/partners/detail/QOR_CardNodeProperty.h"
#include "Game/partners/detail/QOR_CardNodeTenlent.h"
#include "Game/partners/detail/QOR_CardNodeTenlentSkill.h"

namespace {

// The lowest rank of each form: 0 to 9 is the first, 10 to 29 the second, 30 and up the third. Its
// length also sets how many icons resetByPartnerTemplate builds.
constexpr std::array<u16, 3> kFormRanks{0, 10, 30};
constexpr float kTalentFontSize = 24;
constexpr float kTalentPitch = 30;
constexpr Color kTalentColor{255, 204, 0};

std::string formName(u16 rank)
{
    // Ranks 10 and 29 both give the second form. Rank 30 gives the numbered text, filled with 3,
    // the length of the table.
    if (rank < kFormRanks[1])
        return getMsg(partnerdetail::text::FirstForm);
    return rank < kFormRanks[2] ? getMsg(partnerdetail::text::SecondForm)
                                : fillMsg(partnerdetail::text::NumberedForm, kFormRanks.size());
}

// Runs `fill` only on a node that was created, so the callbacks can take a reference. A failed
// creation comes back as null, which showDetail handles like a closed section.
template <class T, class Fill>
RefPtr<Node> makeFilled(Fill fill)
{
    const RefPtr<T> node = make<T>();
    if (node)
        fill(*node);
    return node;
}

} // namespace

QOR_CardLayerMain::QOR_CardLayerMain() : QOR_ResWindow("res/card_layer_main.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pLabelName, m_pFormName, m_pLabelStatusSelf, m_pLabelLevelSelf, m_pLabelAttack, m_pLabelHp);
    QOR_BIND(m_pLabelTenlent, m_pSpriteFrame, m_pSpriteCard, m_pNodeStar, m_pNodeBattleType, m_pSpritePanel);
    QOR_BIND(m_pLayerContainer, m_pNodeMenu, m_pMenuProperty, m_pMenuTenlent, m_pMenuEnhanceSkill, m_pMenuTeamSkill);
    bindMembers("m_pNodeShape{}", m_formHolders);
    QOR_TAP(onPropertyClicked, onTenlentSkillClicked, onEnhanceSkillClicked, onTeamSkillClicked, onIndroduceClicked);
    bindClose("onCloseClicked");
    // Paired with the decrement in the destructor, so this class adds one to the shared count for
    // as long as each window lives.
    ++QOR_CardLayerDetail::s_iPartnerUICount;
}

QOR_CardLayerMain::~QOR_CardLayerMain()
{
    --QOR_CardLayerDetail::s_iPartnerUICount;
}

void QOR_CardLayerMain::onFinishedInitialize()
{
    // Stretches the panel by the distance between it and the menu. World positions make the two
    // comparable even under different parents: 700 and 100 give a height of 600.
    const float height = m_pSpritePanel->worldPosition().y - m_pNodeMenu->worldPosition().y;
    m_pSpritePanel->setSize({m_pSpritePanel->size().width, height});
    // The container is as high as the open section, and keeps taps from the form icons behind that.
    m_pLayerContainer->setTouchMode(engine::TouchMode::Swallow);
}

void QOR_CardLayerMain::onResetWnd()
{
    const RefPtr<QOR_PartnerTemplate> kind = m_partnerTemplate;
    // An owned partner brings its own numbers. For a bare template, attack and HP are worked out
    // from the base values, level and rank. With neither, nothing is written and the check below
    // ends the refresh.
    if (m_partner) {
        showValues(m_partner->getLevel(), m_partner->getAttack(), m_partner->getMaxHp());
    } else if (kind) {
        showValues(m_level, QOR_PartnerDataCenter::calPartnerAttack(int(kind->getAttack()), m_level, m_rank),
                   QOR_PartnerDataCenter::calPartnerHP(int(kind->getMaxHp()), m_level, m_rank));
    }
    if (!kind)
        return;
    m_pLabelStatusSelf->setText(m_partner ? m_partner->getShapeString() : QOR_PartnerTemplate::getShape(m_rank));
    setTalentLabel(*kind);
    showForm(*kind);
    resetByPartnerTemplate(*kind);
}

void QOR_CardLayerMain::showValues(u16 level, i64 attack, i64 hp)
{
    m_pLabelLevelSelf->setText(levelCaption(level));
    m_pLabelAttack->setText(std::to_string(attack));
    m_pLabelHp->setText(std::to_string(hp));
}

void QOR_CardLayerMain::showForm(const QOR_PartnerTemplate& kind)
{
    // The form follows m_rank even when an owned partner is set, so m_rank has to agree with that
    // partner for the name and picture to match it.
    const u8 shape = QOR_PartnerData::getShape(m_rank);
    const auto& decorations = instance<QOR_IconDecorationData>();
    m_pLabelName->setText(kind.getPartnerName(shape));
    decorations.setTextColor(m_pLabelName, kind.getStar());
    m_pFormName->setText(formName(m_rank));
    decorations.setPartnerCardFrame(m_pSpriteFrame, kind.getStar());
    NSGameHelper::setSpriteFrame(m_pSpriteCard, kind.getPartnerCard(shape));
}

void QOR_CardLayerMain::setTalentLabel(const QOR_PartnerTemplate& kind)
{
    // Takes off the lines of the previous refresh, which would otherwise stay under the new ones.
    // The exchange leaves the member empty, ready to collect the new lines.
    for (const RefPtr<Label>& line : std::exchange(m_talentLines, {}))
        line->removeFromParent();

    const std::vector<std::string> talents = kind.getTenlentString();
    Vec2 place = m_pLabelTenlent->position();
    // Centres the column on the label's position. Three talents start 30 higher and so lie at +30,
    // 0 and -30. The count becomes a float before 1 is taken off, because an unsigned 0 would wrap
    // around.
    place.y += kTalentPitch * (float(talents.size()) - 1) / 2;
    for (const std::string& talent : talents) {
        // The lines are siblings of the label, so its position can be used for them without
        // conversion.
        Label* line = m_pLabelTenlent->parent()->emplaceChild<Label>(talent, kTalentFontSize);
        line->setTextColor(kTalentColor);
        line->setPosition(place);
        m_talentLines.emplace_back(line);
        place.y -= kTalentPitch;
    }
}

void QOR_CardLayerMain::resetByPartnerTemplate(QOR_PartnerTemplate& kind)
{
    for (std::size_t form = 0; form < kFormRanks.size(); ++form) {
        // Relies on m_formHolders having a slot for each entry of kFormRanks, in the same order.
        refill(*m_formHolders[form], createFormIcon(kind, kFormRanks[form]));
    }
    QOR_NodeStar::showIn(*m_pNodeStar, kind.getStar());
    refill(*m_pNodeBattleType, getBattleTypeSprite(kind.getBattleType()));
}

RefPtr<Node> QOR_CardLayerMain::createFormIcon(QOR_PartnerTemplate& kind, u16 rank)
{
    return makeFilled<QOR_NodeIconUnit>([&](QOR_NodeIconUnit& unit) {
        unit.resetByPetTemplate(&kind, rank);
        unit.setNameText(kind.getPartnerName(QOR_PartnerData::getShape(rank)));
        if (auto* icon = engine::as<QOR_PartnerNodeIcon>(unit.getNodeIcon())) {
            // A tapped form opens at level 1 and at the rank captured here; the level and rank
            // that the icon reports are ignored. Both handlers keep a plain `this`, so the icon
            // must not outlive the window.
            icon->setIconClicked([this, rank](Node&, QOR_PartnerTemplate& tapped, u16,
                                              u16) { onPartnerTemplateClicked(tapped, 1, rank); },
                                 [this](Node&, QOR_PartnerData& tapped) { onPartnerDataClicked(tapped); });
        }
    });
}

RefPtr<Sprite> QOR_CardLayerMain::getBattleTypeSprite(QOR_PartnerTemplate::BattleType type)
{
    using enum QOR_PartnerTemplate::BattleType;
    switch (type) {
    case Attack: return make<Sprite>("gongji.png");
    case Defence: return make<Sprite>("fangyu.png");
    case Balanced: return make<Sprite>("pingheng.png");
    case None: break;
    }
    return make<Sprite>();
}

void QOR_CardLayerMain::showDetail(Section section)
{
    // The buttons and the container below all follow from this value, so it has to be set first. A
    // second tap on Property turns it to None, which deselects the buttons and empties the
    // container. Introduction has no button to select.
    m_section = section == m_section ? Section::None : section;
    m_pMenuProperty->setSelected(m_section == Section::Property);
    m_pMenuTenlent->setSelected(m_section == Section::TalentSkills);
    m_pMenuEnhanceSkill->setSelected(m_section == Section::EvolutionSkills);
    m_pMenuTeamSkill->setSelected(m_section == Section::Bonds);

    const RefPtr<Node> detail = createDetail(m_section);
    const Size size = detail ? detail->size() : Size{};
    m_pLayerContainer->removeAllChildren();
    // The width stays; without a section the height becomes 0, so the container no longer covers
    // anything.
    m_pLayerContainer->setSize({m_pLayerContainer->size().width, size.height});
    if (!detail)
        return;
    // Half the section's size puts its origin in the middle of the container: 600 by 400 gives
    // (300, 200).
    detail->setPosition({size.width / 2, size.height / 2});
    m_pLayerContainer->addChild(detail, 0, int(m_section));
}

RefPtr<Node> QOR_CardLayerMain::createDetail(Section section) const
{
    // May be null. The two skill sections check that in setTemplate, the bonds and the
    // introduction check it here.
    const QOR_PartnerTemplate* kind = getUsefulTemplate();
    switch (section) {
    case Section::Property: return makeFilled<QOR_CardNodeProperty>([&](auto& node) { syncData(node); });
    case Section::TalentSkills:
        return makeFilled<QOR_CardNodeTenlentSkill>([&](auto& node) { node.setTemplate(kind); });
    case Section::EvolutionSkills:
        return makeFilled<QOR_CardNodeEvolutionSkills>([&](auto& node) {
            // Rank 0 for a bare template leaves the listed skills unlit, as the lowest rank that
            // they ask for is 2.
            node.setTemplate(kind, m_partner ? u8(m_partner->getRank()) : 0);
            // Has to follow setTemplate, whose sort sets the height that is kept here. Only the
            // node's own width changes, not the frame's.
            node.setNodeSize({m_pLayerContainer->size().width, node.size().height});
        });
    case Section::Bonds:
        return makeFilled<QOR_CardNodeTenlent>([&](auto& node) {
            if (kind)
                node.setPartnerDestinies(kind->getDestinys(), m_partner ? m_partner->getUid() : 0);
        });
    case Section::Introduction:
        return makeFilled<QOR_CardNodeDescription>([&](auto& node) {
            if (kind)
                node.setDescription(kind->getDescription());
        });
    case Section::None: break;
    }
    return nullptr;
}

void QOR_CardLayerMain::syncData(QOR_PartnerAblity& holder) const
{
    // Level and rank are passed only with a template, since an owned partner carries its own.
    if (m_partner)
        holder.setPartnerData(m_partner);
    else
        holder.setPartnerTemplate(m_partnerTemplate, m_level, m_rank);
}

void QOR_CardLayerMain::onPartnerDataClicked(QOR_PartnerData& partner)
{
    replaceWindow(QOR_CardLayerDetail::createByPartnerData(&partner));
}

void QOR_CardLayerMain::onPartnerTemplateClicked(QOR_PartnerTemplate& kind, u16 level, u16 rank)
{
    // The owned partner, if there is one, goes along with the tapped template, so the next window
    // still knows it.
    replaceWindow(QOR_CardLayerDetail::craeteByPartnerDataAndTemplate(m_partner, &kind, level, rank));
}

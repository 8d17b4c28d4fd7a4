/*
 * Switches one position icon between locked, empty and filled, and hands taps to the callback
 * given at construction. The owner decides the state; the icon keeps no partner of its own.
 */
#include "Game/partners/formation/QOR_FormationNodeSelect.h"

#include "Game/core/icons/QOR_PartnerNodeIcon.h"
#include "Game/core/text/LevelTexts.h"

namespace {

constexpr Color kDarkRed = Color::hex(0x7f1f2b);

} // namespace

QOR_FormationNodeSelect::QOR_FormationNodeSelect(ClickCallback onClick)
    : CenteredWidget("res/formation_node_select.ccbi"), m_onClick(std::move(onClick))
{
    QOR_BIND(m_pLabelTitle, m_pPartnerIcon, m_pMenuAdd, m_pNodeSelect, m_pNodeRedTip);
    QOR_TAP(onNodeClicked);
}

void QOR_FormationNodeSelect::onFinishedInitialize()
{
    // Starts locked, until the owner opens the position.
    setEnable(false);
    m_pLabelTitle->setOutline(kDarkRed, 1);
}

void QOR_FormationNodeSelect::setEnable(bool enabled)
{
    m_pLabelTitle->setVisible(!enabled);
    m_pMenuAdd->setVisible(enabled);
}

void QOR_FormationNodeSelect::setPartnerData(QOR_PartnerData* partner)
{
    // The old icon goes first, so repeated calls don't stack icons and null leaves the place
    // empty.
    m_pPartnerIcon->removeAllChildren();
    if (auto* icon = partner ? m_pPartnerIcon->emplaceChild<QOR_PartnerNodeIcon>() : nullptr) {
        icon->setPartnerData(partner);
        icon->setTouchEnableEx(false);
        icon->setTitle(levelCaption(partner->getLevel()));
    }
}

void QOR_FormationNodeSelect::onNodeClicked()
{
    // The callback is empty by default, and calling an empty std::function throws.
    if (m_onClick)
        m_onClick(*this);
}

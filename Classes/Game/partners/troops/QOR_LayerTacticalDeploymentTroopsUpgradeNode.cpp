/*
 * Asks the player to confirm the upgrade or the speed-up of one troop, showing the level, the
 * bonuses and the cost. The purpose given at construction decides the button, the cost text and
 * the resource icon. For a speed-up, a timer updates the time left and the price, and closes the
 * window when the upgrade ends by itself. Confirming checks the player's means, passes the id to
 * the callback and closes; sending the request is left to that callback.
 */
#include "Game/partners/troops/QOR_LayerTacticalDeploymentTroopsUpgradeNode.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/partners/troops/Countdown.h"
#include "Game/partners/troops/QOR_FunctionTacticalDeploymentTroops.h"
#include "Game/partners/troops/TroopIds.h"

#include <cmath>

namespace {

// Resource types count from 1 and the icon array from 0, so type 2 shows the icon at index 1.
constexpr u16 kGoldResource = 2;
constexpr float kIconGap = 10;

} // namespace

QOR_LayerTacticalDeploymentTroopsUpgradeNode::QOR_LayerTacticalDeploymentTroopsUpgradeNode(RefPtr<TroopInfo> record,
                                                                                           Purpose purpose,
                                                                                           Confirm onConfirm)
    : QOR_ResWindow("res/zhenfa_layer_upgrade.ccbi", Modal::FullScreen), m_record(std::move(record)),
      m_purpose(purpose), m_onConfirm(std::move(onConfirm))
{
    QOR_BIND(m_pLabelInfo1, m_pLabelInfo2, m_pLabelInfo3, m_pLabelInfo4, m_pLabelInfo6, m_pBtnUpgrade, m_pBtnSpeedUp);
    bindMembers("m_pResourcesIcon{}", m_resourceIcons);
    bindTap("onUpgradeClicked", [this] { confirm(); });
    bindTap("onSpeedUpClicked", [this] { confirm(); });
    bindClose("onCancelClicked");
}

void QOR_LayerTacticalDeploymentTroopsUpgradeNode::onResetWnd()
{
    showLevels();
    m_pBtnSpeedUp->setVisible(getIsSpeedUp());
    m_pBtnUpgrade->setVisible(!getIsSpeedUp());
    if (!getIsSpeedUp())
        return showCost(
            fillMsg(troops::text::UpgradeCost, m_record->getCurrnetLevel() + 1, m_record->getUpgradeResources()));
    showCost(fillMsg(troops::text::SpeedUpCost, speedUpPrice()));
    // The first tick replaces the current level in m_pLabelInfo1 with the time left.
    startTimer(&QOR_LayerTacticalDeploymentTroopsUpgradeNode::countDown, Timing::every(1));
}

void QOR_LayerTacticalDeploymentTroopsUpgradeNode::showLevels()
{
    // A running upgrade is sped up to the level that the record already names.
    const auto* troops = findFunction<QOR_FunctionTacticalDeploymentTroops>();
    const TroopInfo& now = troops ? troops->levelReached(*m_record) : *m_record;
    const int level = now.getCurrnetLevel();
    m_pLabelInfo1->setText(fillMsg(troops::text::CurrentLevel, level));
    // For a running upgrade whose record is at level 4, the level reached is 3, so the labels show
    // 3 and 4.
    m_pLabelInfo3->setText(fmt::format("{} Lv.{}", now.getName(), level + 1));
    m_pLabelInfo4->setText(fillMsg(troops::text::CurrentBonus, now.getBonusDescription()));
    // When the table has no row with the next id, the label keeps the text it had.
    if (const TroopInfo* next = troops ? troops->findRow(now.getTdtID() + 1) : nullptr)
        m_pLabelInfo6->setText(fillMsg(troops::text::NextBonus, next->getBonusDescription()));
}

void QOR_LayerTacticalDeploymentTroopsUpgradeNode::showCost(const std::string& text)
{
    // The text is set first because the icon's place below depends on the label's new width.
    m_pLabelInfo2->setText(text);
    const u16 resource = getIsSpeedUp() ? kGoldResource : m_record->getUpgradeResourcesType();
    for (std::size_t index = 0; index < m_resourceIcons.size(); ++index) {
        // A type without an icon of its own hides them all.
        m_resourceIcons[index]->setVisible(index + 1 == resource);
        m_resourceIcons[index]->setX(std::trunc(m_pLabelInfo2->position().x + m_pLabelInfo2->size().width + kIconGap));
    }
}

void QOR_LayerTacticalDeploymentTroopsUpgradeNode::countDown()
{
    const int secondsLeft = m_record->getSecondsLeft();
    // The upgrade has ended by itself and nothing is left to pay for, so the window closes without
    // calling m_onConfirm.
    if (secondsLeft == 0)
        return popWindow();
    const troops::Countdown left(secondsLeft);
    m_pLabelInfo1->setText(fillMsg(troops::text::TimeLeft, left.days, left.hours, left.minutes, left.seconds));
    showCost(fillMsg(troops::text::RunningSpeedUpCost, speedUpPrice()));
}

u32 QOR_LayerTacticalDeploymentTroopsUpgradeNode::speedUpPrice() const
{
    // One for each whole minute left, plus one: 59 seconds cost 1, 60 cost 2 and 125 cost 3. The
    // price is never 0.
    return u32(m_record->getSecondsLeft() / 60 + 1);
}

void QOR_LayerTacticalDeploymentTroopsUpgradeNode::confirm()
{
    const auto& role = instance<QOR_RoleData>();
    // Gold and bonus gold count together, and the sum is made in 64 bits so that it cannot wrap.
    // The price is worked out afresh, as it falls while the window is open.
    if (getIsSpeedUp() && u64{role.getGold()} + role.getGoldBonus() < speedUpPrice())
        return showMessage(common::text::TooLittleGold);
    if (!getIsSpeedUp() && role.getCoin() < m_record->getUpgradeResources())
        return showMessage(common::text::TooFewCoins);
    // A refusal above returns before this point and leaves the window open. For a running upgrade
    // the id is already that of the level being reached.
    m_onConfirm(m_record->getTdtID());
    popWindow();
}

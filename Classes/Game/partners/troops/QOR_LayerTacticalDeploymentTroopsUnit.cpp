/*
 * Draws one troop as a list row and hands taps on its buttons to the owner's callbacks. A redraw
 * takes the name, level and bonus from the level already reached, but the icon, cost and state
 * from the record itself. While an upgrade runs, a timer writes the time left each second; at zero
 * it clears the end time in the shared record and redraws the row without the countdown.
 */
#include "Game/partners/troops/QOR_LayerTacticalDeploymentTroopsUnit.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/text/LevelTexts.h"
#include "Game/partners/troops/Countdown.h"
#include "Game/partners/troops/QOR_FunctionTacticalDeploymentTroops.h"
#include "Game/partners/troops/TroopIds.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

namespace {

constexpr Color kOpenColor = Color::hex(0x00ff00);
constexpr Color kClosedColor = Color::hex(0xff0000);

} // namespace

QOR_LayerTacticalDeploymentTroopsUnit::QOR_LayerTacticalDeploymentTroopsUnit()
    : QOR_ResWindow("res/zhenfa_node_unit.ccbi")
{
    bindSize();
    QOR_BIND(m_pLabelName, m_pLabelLevel, m_pLabelUnlock, m_pLabelDescription, m_pLabelLimitOpen, m_pZhenFaIcon);
    QOR_BIND(m_pResourcesValue, m_pResourcesInfo, m_pTime, m_pBtnUpgrade, m_pBtnSpeedUp);
    QOR_BIND(m_pBtnActivation, m_pSpActivation);
    QOR_TAP(onActivationClicked);
    bindTap("onUpgradeClicked", [this] { report(m_onUpgrade); });
    bindTap("onSpeedUpClicked", [this] { report(m_onSpeedUp); });
}

RefPtr<QOR_LayerTacticalDeploymentTroopsUnit>
QOR_LayerTacticalDeploymentTroopsUnit::create(const RefPtr<TroopInfo>& record, bool isTutorialTarget)
{
    const auto unit = make<QOR_LayerTacticalDeploymentTroopsUnit>();
    if (!unit)
        return nullptr;
    if (!isTutorialTarget)
        unit->ignoreTutorialNodes();
    unit->setUnitData(record);
    return unit;
}

void QOR_LayerTacticalDeploymentTroopsUnit::setUnitData(const RefPtr<TroopInfo>& record)
{
    m_record = record;
    onResetWnd();
}

void QOR_LayerTacticalDeploymentTroopsUnit::onResetWnd()
{
    // There is nothing to draw before setUnitData has given a record, and that method calls this
    // one again.
    if (!m_record)
        return;
    const auto* troops = findFunction<QOR_FunctionTacticalDeploymentTroops>();
    // Without the controller the level before cannot be looked up, so the record's own row is
    // shown.
    const TroopInfo& reached = troops ? troops->levelReached(*m_record) : *m_record;
    m_pLabelName->setText(reached.getName());
    m_pLabelLevel->setText(levelCaption(reached.getCurrnetLevel()));
    m_pLabelDescription->setText(reached.getBonusDescription());
    const bool open = m_record->getOpen();
    m_pLabelLimitOpen->setTextColor(open ? kOpenColor : kClosedColor);
    m_pLabelLimitOpen->setText(open ? getMsg(troops::text::Unlocked) : m_record->getLimitDescription());
    NSGameHelper::setSpriteFrame(m_pZhenFaIcon, m_record->getIcon());
    resetUpgrade();
    resetActivation();
}

void QOR_LayerTacticalDeploymentTroopsUnit::resetUpgrade()
{
    // The test is on the end time and not on the seconds left, so the row counts as running until
    // countDown or a reply clears that time.
    const bool running = m_record->getUpgradeTime() != 0;
    m_pResourcesValue->setText(std::to_string(m_record->getUpgradeResources()));
    m_pResourcesInfo->setVisible(!running);
    m_pBtnUpgrade->setVisible(!running);
    m_pBtnUpgrade->setEnabled(m_record->getOpen() && m_record->getCurrnetLevel() < troops::kTopLevel);
    m_pBtnSpeedUp->setVisible(running);
    m_pTime->setVisible(running);
    // The first tick comes at once, so the time label is filled without a second's delay.
    if (running)
        startTimer(&QOR_LayerTacticalDeploymentTroopsUnit::countDown, Timing::every(1).firstAfter(0));
    else
        stopTimer(&QOR_LayerTacticalDeploymentTroopsUnit::countDown);
}

void QOR_LayerTacticalDeploymentTroopsUnit::resetActivation()
{
    const bool active = m_record->getActive();
    // An active troop that is not open has no mark: its label says active, while the button stays
    // visible but disabled.
    const bool marked = active && m_record->getOpen();
    m_pLabelUnlock->setText(getMsg(active ? troops::text::Active : troops::text::Inactive));
    m_pBtnActivation->setEnabled(m_record->getOpen());
    m_pBtnActivation->setVisible(!marked);
    m_pSpActivation->setVisible(marked);
}

void QOR_LayerTacticalDeploymentTroopsUnit::countDown()
{
    const int secondsLeft = m_record->getSecondsLeft();
    if (secondsLeft == 0) {
        // The end time must be cleared before the redraw. Then levelReached gives the new level,
        // and resetUpgrade stops this timer and brings the upgrade button back.
        m_record->setUpgradeTime(0);
        return onResetWnd();
    }
    const troops::Countdown left(secondsLeft);
    // 93784 seconds read 1:02:03:04, and 59 seconds read 0:00:00:59.
    m_pTime->setText(fmt::format("{}:{}:{}:{}", left.days, left.hours, left.minutes, left.seconds));
}

void QOR_LayerTacticalDeploymentTroopsUnit::onActivationClicked()
{
    // The tutorial step is completed even when no callback has been set.
    instance<QOR_TutorialManager>().trigpetComplete();
    if (m_onActivation)
        m_onActivation(m_record->getTdtID());
}

void QOR_LayerTacticalDeploymentTroopsUnit::report(const RecordCallback& callback) const
{
    if (callback)
        callback(m_record);
}

/*
 * Fills one achievement row from its task and reports a tap on the reward button. setTaskData
 * stores the task and marks the row dirty, and onResetWnd later writes the texts, so the widgets
 * are not touched at once. The tap hands the task's id to the callback, which does the actual
 * claiming.
 */
#include "Game/commerce/task/QOR_TaskNodeAchievementUnit.h"

#include "Game/core/helper/NSGameHelper.h"

#include <fmt/format.h>

namespace {

constexpr auto kNameColor = Color::hex(0xffcc33);
constexpr auto kTextColor = Color::hex(0xffffcc);

} // namespace

Size QOR_TaskNodeAchievementUnit::getNodeSize()
{
    return nodeSizeOf<QOR_TaskNodeAchievementUnit>();
}

// Binds the widgets shared by all layouts, but not m_pBtnReward. A subclass that comes through
// here must bind that button itself or override onResetWnd, which uses it.
QOR_TaskNodeAchievementUnit::QOR_TaskNodeAchievementUnit(std::string layoutPath) : QOR_ResWindow(std::move(layoutPath))
{
    bindSize("m_pNodeSize");
    QOR_BIND(m_pLabelName, m_pLabelDescription, m_pLabelProgress, m_pLabelReward, m_pTaskIcon);
}

QOR_TaskNodeAchievementUnit::QOR_TaskNodeAchievementUnit()
    : QOR_TaskNodeAchievementUnit("res/task_achievement_node_unit.ccbi")
{
    QOR_BIND(m_pBtnReward);
    QOR_TAP(onRewardClicked);
}

bool QOR_TaskNodeAchievementUnit::setTaskData(const RefPtr<QOR_TaskData>& task)
{
    // A null task is stored too: onResetWnd then returns early and the row keeps its earlier
    // contents.
    m_task = task;
    dirtyWindow();
    return m_task != nullptr;
}

// Needs a task, which the caller checks. Progress reads as done/needed, so 3 of 10 gives "3/10".
void QOR_TaskNodeAchievementUnit::showTask()
{
    m_pLabelName->setText(m_task->getTaskName());
    m_pLabelDescription->setText(m_task->getTaskDesc());
    m_pLabelProgress->setText(fmt::format("{}/{}", m_task->getTriggerNum(), m_task->getTriggerAll()));
    m_pLabelReward->setText(getMsg(task::text::RewardCaption) + m_task->getRewardString());
    NSGameHelper::setSpriteFrame(m_pTaskIcon, m_task->getTaskIcon());
}

void QOR_TaskNodeAchievementUnit::onResetWnd()
{
    if (!m_task)
        return;
    // InProgress and Taken both hide the button; Finished is the one status with a reward to take.
    const bool waiting = m_task->getStatus() == task::Status::Finished;
    m_pBtnReward->setVisible(waiting);
    if (waiting)
        NSGameHelper::setControlButtonTitleAllState(m_pBtnReward, getMsg(task::text::Claim));
    showTask();
    m_pLabelName->setTextColor(kNameColor);
    for (Label* label : {m_pLabelDescription.get(), m_pLabelProgress.get(), m_pLabelReward.get()})
        label->setTextColor(kTextColor);
}

void QOR_TaskNodeAchievementUnit::onRewardClicked()
{
    if (m_rewardClicked && m_task)
        m_rewardClicked(m_task->getTaskID());
}

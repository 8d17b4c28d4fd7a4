/*
 * Keeps the achievements' red point in step with the tasks: a task reply, refusal or change leads
 * to a refresh, which asks the task controller for waiting rewards and passes the answer on to the
 * achievements' own controller.
 */
#include "Game/commerce/task/QOR_AchievementNodeEntrance.h"

#include "Game/commerce/task/QOR_FunctionAchievement.h"
#include "Game/commerce/task/QOR_FunctionTask.h"

namespace {

constexpr float kFlagScale = 1.5f;

} // namespace

QOR_AchievementNodeEntrance::QOR_AchievementNodeEntrance()
{
    for (const MessageId id : {task::msg::InfoReply, task::msg::OperateReply, task::msg::Refused, task::msg::Change})
        onReply(id, &QOR_AchievementNodeEntrance::refresh);
}

void QOR_AchievementNodeEntrance::onFinishedInitialize()
{
    QOR_FunctionEntrance::onFinishedInitialize();
    adjustFlag();
}

void QOR_AchievementNodeEntrance::onResetWnd()
{
    QOR_FunctionEntrance::onResetWnd();
    refresh();
}

void QOR_AchievementNodeEntrance::refresh()
{
    const QOR_FunctionTask* tasks = m_tasks.get();
    // Without a task controller, as before setTaskFunction, the flag is left as it was.
    if (!tasks)
        return;
    const bool waiting = tasks->hasRewardAchievement();
    m_pNodeFlag1->setVisible(waiting);
    m_pNodeFlag1->setScale(kFlagScale);
    if (auto* achievements = dynamic_cast<QOR_FunctionAchievement*>(getTargetFunction()))
        achievements->setShowRedPoint(waiting);
}

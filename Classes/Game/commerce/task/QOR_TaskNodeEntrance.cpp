/*
 * Redraws the tasks' home button after a task change and passes the same red-point state on to the
 * controller.
 */
#include "Game/commerce/task/QOR_TaskNodeEntrance.h"

#include "Game/commerce/task/QOR_FunctionTask.h"

QOR_TaskNodeEntrance::QOR_TaskNodeEntrance()
{
    onReply(task::msg::Change, &QOR_TaskNodeEntrance::dirtyWindow);
}

void QOR_TaskNodeEntrance::onResetWnd()
{
    QOR_FunctionEntrance::onResetWnd();
    // The cast gives null for a missing function or another type; the flag then stays as the base
    // class left it.
    if (auto* tasks = dynamic_cast<QOR_FunctionTask*>(getTargetFunction())) {
        const bool waiting = tasks->getCanReceiveActiveBox() || tasks->getCanReceiveWeekReward();
        m_pNodeFlag1->setVisible(waiting);
        tasks->setShowRedPoint(waiting);
    }
    adjustFlag();
}

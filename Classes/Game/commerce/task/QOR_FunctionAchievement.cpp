/*
 * Hands the making of the achievements' window and entrance to the task controller, and gives null
 * when there is none.
 */
#include "Game/commerce/task/QOR_FunctionAchievement.h"

#include "Game/commerce/task/QOR_FunctionTask.h"
#include "Game/core/function/QOR_FunctionManager.h"

QOR_FunctionTask* QOR_FunctionAchievement::safeGetTargetFunction()
{
    // The pointer is weak, so the lookup runs again if the controller was not found or has since
    // gone.
    if (!m_tasks)
        m_tasks = findFunction<QOR_FunctionTask>();
    return m_tasks.get();
}

RefPtr<Node> QOR_FunctionAchievement::createMainWindow(const std::any&)
{
    QOR_FunctionTask* tasks = safeGetTargetFunction();
    return tasks ? tasks->createAchievementMain() : nullptr;
}

RefPtr<Node> QOR_FunctionAchievement::createEntrance()
{
    QOR_FunctionTask* tasks = safeGetTargetFunction();
    return tasks ? tasks->createAchievementEntrance(*this) : nullptr;
}

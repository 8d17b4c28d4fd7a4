/*
 * Shows the achievements on two pages, those under way and those finished, and lets the player
 * claim rewards. The data stays with the task controller: refresh copies the current page's
 * achievements into m_shown and reloads the table. A claim raises the loading cover and sends a
 * request, and the reply, a refusal or a task change takes the cover down again.
 */
#include "Game/commerce/task/QOR_TaskLayerAchievementMain.h"

#include "Game/commerce/task/QOR_FunctionTask.h"
#include "Game/commerce/task/QOR_TaskNodeAchievementUnit.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/NSGameHelper.h"
#include "Game/core/lists/UnitSource.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"

#include <algorithm>

using namespace task;

namespace {

constexpr ResultText kRefusals[] = {{u8(Refusal::NotFinished), text::AchievementNotFinished},
                                    {u8(Refusal::LevelTooLow), text::LevelTooLow},
                                    {u8(Refusal::Busy), text::Busy},
                                    {u8(Refusal::BagFull), text::BagFull},
                                    {u8(Refusal::Closed), text::Closed}};

} // namespace

QOR_TaskLayerAchievementMain::QOR_TaskLayerAchievementMain() : FeatureWindow("res/task_achievement_layer_list.ccbi")
{
    QOR_BIND(scale9sprite, m_pNodeContainer, m_pPageUncomplate, m_pPageComplate, m_pNodeMsgCount);
    QOR_TAP(onCloseClicked, onUncomplateClicked, onComplateClicked);
    onReply(msg::InfoReply, &QOR_TaskLayerAchievementMain::onChanged);
    onReply(msg::OperateReply, &QOR_TaskLayerAchievementMain::onTaken);
    onReply(msg::Refused, &QOR_TaskLayerAchievementMain::onRefused);
    onReply(msg::Change, &QOR_TaskLayerAchievementMain::onChanged);
}

void QOR_TaskLayerAchievementMain::onFinishedInitialize()
{
    m_source.setUnitSize(QOR_TaskNodeAchievementUnit::getNodeSize());
    m_source.setCreateUnit([this](const RefPtr<QOR_TaskData>& task, int at) { return createNode(task, at); });
    NSGameHelper::adjustScrollNode(scale9sprite);
    NSGameHelper::adjustScrollNode(m_pNodeContainer);
    m_table = addTableView(*m_pNodeContainer, m_source);
    // Has to come after the table is made, because refresh does nothing without one.
    switch2Page(kUnfinishedPage);
}

void QOR_TaskLayerAchievementMain::switch2Page(int page)
{
    // Choosing the page already shown does nothing, so changed data has to reach the table through
    // refresh instead.
    if (page == m_page)
        return;
    m_page = page;
    refresh();
}

void QOR_TaskLayerAchievementMain::refresh()
{
    if (!m_table)
        return;
    const QOR_FunctionTask& tasks = controller();
    m_shown.clear();
    if (m_page == kUnfinishedPage) {
        tasks.getUncomplateAchievement(m_shown);
    } else {
        tasks.getComplateAchievement(m_shown);
        // The controller does not sort the achievements again after a claim, so the page puts the
        // highest status first itself. The sort is stable: achievements of equal status keep the
        // list's order.
        std::ranges::stable_sort(m_shown, std::greater{}, [](const auto& task) { return u8(task->getStatus()); });
    }
    // Looks at the whole achievement list, so the point also shows on the unfinished page.
    m_pNodeMsgCount->setVisible(tasks.hasRewardAchievement());
    // Each page's button works only while the other page is shown.
    m_pPageComplate->setEnabled(m_page == kUnfinishedPage);
    m_pPageUncomplate->setEnabled(m_page == kFinishedPage);
    m_table->reload();
}

RefPtr<Node> QOR_TaskLayerAchievementMain::createNode(const RefPtr<QOR_TaskData>& task, int)
{
    const auto row = make<QOR_TaskNodeAchievementUnit>();
    if (!row)
        return make<Node>();
    // The row gets the controller's own record, not a copy, so a status set there is seen here.
    row->setTaskData(task);
    row->setRewardClicked(guarded([this](u32 id) { onRewardClicked(id); }));
    return row;
}

void QOR_TaskLayerAchievementMain::onRewardClicked(u32 taskId)
{
    showLoading();
    QOR_FunctionTask::send_task_operat(Operation::TakeReward, taskId);
}

void QOR_TaskLayerAchievementMain::onCloseClicked()
{
    enterFunction(FunctionType::Home);
}

void QOR_TaskLayerAchievementMain::onChanged()
{
    removeLoading();
    dirtyWindow();
}

void QOR_TaskLayerAchievementMain::onTaken(const TakeRewardReply& reply)
{
    removeLoading();
    pushWindow(QOR_LayerIconRewardMore::create(reply.rewards));
    // The row that has been claimed loses its button, and the red point may go out.
    dirtyWindow();
}

// No task has changed, so the cover goes and the reason is shown without marking the window for an
// update.
void QOR_TaskLayerAchievementMain::onRefused(const RefusedPush& push)
{
    removeLoading();
    showResult(push.refusal, kRefusals);
}

/*
 * Runs a two-page task window in which one table serves both the daily and the week list.
 * onFinishedInitialize builds the table and opens the daily page; switch2Page swaps the table's
 * source and size, and onRefresh redraws the rows, the boxes and the red flags from the
 * controller. A box tap either previews the rewards or sends a request, whose answer comes back to
 * onTaken or onRefused. Other task messages reach onChanged, which marks the window dirty so that
 * onResetWnd sorts the open page's list again before redrawing.
 */
#include "Game/commerce/task/QOR_TaskLayerMain.h"

#include "Game/commerce/task/QOR_FunctionTask.h"
#include "Game/commerce/task/QOR_LayerWeekTaskRewardMore.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/NSGameHelper.h"
#include "Game/core/lists/UnitSource.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"

using namespace task;

namespace {

constexpr ResultText kRefusals[] = {{u8(Refusal::NotFinished), text::TaskNotFinished},
                                    {u8(Refusal::LevelTooLow), text::LevelTooLow},
                                    {u8(Refusal::Busy), text::Busy},
                                    {u8(Refusal::BagFull), text::BagFull},
                                    {u8(Refusal::Closed), text::Closed}};

/// A box that has been given no task.
constexpr int kNoTask = -1;

} // namespace

QOR_TaskLayerMain::QOR_TaskLayerMain() : FeatureWindow("res/task_layer_list.ccbi")
{
    QOR_BIND(scale9sprite, m_pNodeContainer, m_pBtnDailyTask, m_pBtnWeekTask, m_pNodeDailyBox, m_pNodeDailyBoxSize,
             m_pLabelActivePoint, m_pFlagRed1, m_pFlagRed2);
    // One name pattern fills a whole array. The three arrays run in parallel: onRefresh uses the
    // same index in each for one box.
    bindMembers("m_pMenuBox{}", m_pMenuBox);
    bindMembers("m_pLabelPointNeed{}", m_pLabelPointNeed);
    bindMembers("m_pNodeEffective{}", m_pNodeEffective);
    QOR_TAP(onCloseClicked, onBoxClicked, onDailyTaskClicked, onWeekTaskClicked);
    onReply(msg::Change, &QOR_TaskLayerMain::onChanged);
    onReply(msg::InfoReply, &QOR_TaskLayerMain::onChanged);
    onReply(msg::OperateReply, &QOR_TaskLayerMain::onTaken);
    onReply(msg::ActivePoint, &QOR_TaskLayerMain::onChanged);
    onReply(msg::Refused, &QOR_TaskLayerMain::onRefused);
}

void QOR_TaskLayerMain::onFinishedInitialize()
{
    NSGameHelper::adjustScrollNode(scale9sprite);
    NSGameHelper::adjustScrollNode(m_pNodeContainer);
    m_table = addTableView(*m_pNodeContainer, controller().getDailyTaskDataSource());
    m_table->scrollToTop();
    // Recorded after the container is adjusted and before the first switch2Page, which sizes both
    // pages from it.
    m_dailyPageSize = m_table->size();
    // 0 is neither page, so the call below gets past the same-page check and really sets the page
    // up.
    m_page = 0;
    switch2Page(kDailyPage);
}

void QOR_TaskLayerMain::switch2Page(int page)
{
    if (page == m_page)
        return;
    m_page = page;
    QOR_FunctionTask& tasks = controller();
    if (page == kDailyPage) {
        tasks.sortDailyTask();
        m_pNodeContainer->setSize(m_dailyPageSize);
        m_table->setSize(m_dailyPageSize);
        m_table->setSource(&tasks.getDailyTaskDataSource());
        onRefresh();
    } else {
        tasks.sortWeekTask();
        // Set before the week source is handed to the table, so that rows built from it can have
        // the preview. The callback captures this window but is given to the controller, hence
        // guarded.
        tasks.setWeekRewardPreview(guarded(
            [this](const RewardList& rewards) { pushWindow(QOR_LayerWeekTaskRewardMore::create(rewards, true)); }));
        // The week page hides the boxes and takes over their height: a daily table 500 high and a
        // box area 120 high give a week table 620 high.
        const Size size{m_dailyPageSize.width, m_dailyPageSize.height + m_pNodeDailyBoxSize->size().height};
        m_pNodeContainer->setSize(size);
        m_table->setSize(size);
        m_table->setSource(&tasks.getWeekTaskDataSource());
    }
    m_pNodeDailyBox->setVisible(page == kDailyPage);
    // The open page's own button is disabled and the other one enabled.
    m_pBtnWeekTask->setEnabled(page != kWeekPage);
    m_pBtnDailyTask->setEnabled(page != kDailyPage);
}

void QOR_TaskLayerMain::onResetWnd()
{
    // Before the first switch2Page the page is 0, and there is no list to sort or redraw.
    if (m_page == kDailyPage)
        controller().sortDailyTask();
    else if (m_page == kWeekPage)
        controller().sortWeekTask();
    else
        return;
    onRefresh();
}

void QOR_TaskLayerMain::onRefresh()
{
    const QOR_FunctionTask& tasks = controller();
    NSGameHelper::reloadTableViewNoChangePos(m_table);
    NSGameHelper::setNumber(m_pLabelActivePoint, tasks.getActivePoint());

    const TaskList& boxes = tasks.getActiveTasks();
    // Bounded by both counts: with three active tasks the fourth box is left untouched, and a
    // fifth task is not shown.
    for (std::size_t box = 0; box < kBoxCount && box < boxes.size(); ++box) {
        const QOR_TaskData& record = *boxes[box];
        m_pMenuBox[box]->setEnabled(record.getStatus() != Status::Taken);
        // The tag carries the task id from here to onBoxClicked, which looks the task up by it.
        m_pMenuBox[box]->setTag(int(record.getTaskID()));
        m_pNodeEffective[box]->setVisible(record.getStatus() == Status::Finished);
        m_pLabelPointNeed[box]->setText(record.getTaskDesc());
    }
    m_pFlagRed1->setVisible(tasks.getCanReceiveActiveBox());
    m_pFlagRed2->setVisible(tasks.getCanReceiveWeekReward());
}

void QOR_TaskLayerMain::onBoxClicked(Node& sender)
{
    if (sender.tag() == kNoTask)
        return;
    // The status comes from the controller at the time of the tap, not from what onRefresh last
    // drew. An unknown id does nothing.
    const QOR_TaskData* box = controller().getActiveTaskByID(u32(sender.tag()));
    if (!box)
        return;
    switch (box->getStatus()) {
    case Status::Taken:
        showMessage(text::BoxTaken);
        pushWindow(QOR_LayerWeekTaskRewardMore::create(box->getRewardArray(), true));
        break;
    case Status::InProgress:
        showMessage(text::BoxNotReady);
        pushWindow(QOR_LayerWeekTaskRewardMore::create(box->getRewardArray(), false));
        break;
    // A Finished box lands here. The loading cover stays until an answer arrives; onTaken,
    // onRefused and onChanged each remove it.
    default:
        showLoading();
        QOR_FunctionTask::send_task_operat(Operation::TakeReward, box->getTaskID());
        break;
    }
}

void QOR_TaskLayerMain::onCloseClicked()
{
    enterFunction(FunctionType::Home);
}

void QOR_TaskLayerMain::onChanged()
{
    removeLoading();
    dirtyWindow();
}

void QOR_TaskLayerMain::onTaken(const TakeRewardReply& reply)
{
    removeLoading();
    pushWindow(QOR_LayerIconRewardMore::create(reply.rewards));
    dirtyWindow();
}

void QOR_TaskLayerMain::onRefused(const RefusedPush& push)
{
    removeLoading();
    showResult(push.refusal, kRefusals);
}

/*
 * Keeps the server's task lists in step with its messages and builds the windows, rows and popups
 * that show them. A full reply replaces the lists and the activity points, a claim's reply sets
 * one status, and a push merges changed records and drops removed ones. Lists are stored at their
 * kind less one, so a kind byte from the server is checked before it is used as an index.
 * Achievements that a push reports as finished go through a queue that shows one popup at a time,
 * each one's finish callback starting the next.
 */
#include "Game/commerce/task/QOR_FunctionTask.h"

#include "Game/commerce/task/QOR_AchievementNodeDone.h"
#include "Game/commerce/task/QOR_AchievementNodeEntrance.h"
#include "Game/commerce/task/QOR_TaskLayerAchievementMain.h"
#include "Game/commerce/task/QOR_TaskLayerMain.h"
#include "Game/commerce/task/QOR_TaskNodeEntrance.h"
#include "Game/commerce/task/QOR_WeekTaskNodeUnit.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/window/QOR_ResWindow.h"

#include <algorithm>

using namespace task;

namespace {

/// Not a feature of its own: a week task that asks for the campaign's hard chapters.
constexpr auto kHardCampaign = FunctionType(106);

constexpr float kPopupAboveCentre = 300;
constexpr int kPopupZ = 10;

/// The campaign's chapters, as its window takes them.
constexpr int kNormalChapters = 1;
constexpr int kHardChapters = 2;

RefPtr<QOR_TaskData> findTask(const TaskList& tasks, u32 id)
{
    const auto found = std::ranges::find(tasks, id, &QOR_TaskData::getTaskID);
    return found == tasks.end() ? nullptr : *found;
}

void open(FunctionType type, const std::any& param = {})
{
    enterFunction(type, param, nullptr, true);
}

} // namespace

QOR_FunctionTask::QOR_FunctionTask() : QOR_Function(kType)
{
    m_dailySize = QOR_TaskNodeUnit::getNodeSize();
    m_weekSize = QOR_WeekTaskNodeUnit::getNodeSize();
    m_dailySource.setRows(m_lists[index(ListKind::Daily)]);
    m_dailySource.setUnitSize(m_dailySize);
    m_dailySource.setCreateUnit([this](const RefPtr<QOR_TaskData>& row, int at) { return createDailyTask(row, at); });
    m_weekSource.setRows(m_lists[index(ListKind::Week)]);
    m_weekSource.setUnitSize(m_weekSize);
    m_weekSource.setCreateUnit([this](const RefPtr<QOR_TaskData>& row, int at) { return createWeekTask(row, at); });
    onReply(msg::Change, &QOR_FunctionTask::recv_task_change);
    onReply(msg::InfoReply, &QOR_FunctionTask::recv_get_task_info);
    onReply(msg::OperateReply, &QOR_FunctionTask::recv_task_operat);
    onReply(msg::ActivePoint, &QOR_FunctionTask::recv_task_update_active_point);
}

QOR_FunctionTask::~QOR_FunctionTask() = default;

RefPtr<Node> QOR_FunctionTask::createMainWindow(const std::any&)
{
    return makeWindow<QOR_TaskLayerMain>();
}

RefPtr<Node> QOR_FunctionTask::createEntrance()
{
    return makeWindow<QOR_TaskNodeEntrance>();
}

RefPtr<Node> QOR_FunctionTask::createAchievementEntrance(QOR_Function& achievement)
{
    // Made through the achievements' controller but fed by this one. The refresh has to follow
    // setTaskFunction, as it returns at once while the entrance has no task controller.
    const auto entrance = achievement.makeWindow<QOR_AchievementNodeEntrance>();
    if (!entrance)
        return nullptr;
    entrance->setTaskFunction(this);
    entrance->refresh();
    return entrance;
}

RefPtr<Node> QOR_FunctionTask::createAchievementMain()
{
    return makeWindow<QOR_TaskLayerAchievementMain>();
}

// Also the reset before a full reply is read. Queued popups and the showing flag are left alone,
// so a banner on screen still leads on to the next.
void QOR_FunctionTask::onDestroy()
{
    for (TaskList& tasks : m_lists)
        tasks.clear();
    m_activePoint = 0;
}

void QOR_FunctionTask::send_get_task_info()
{
    sendRequest(msg::Info);
}

void QOR_FunctionTask::send_task_operat(Operation operation, u32 taskId)
{
    sendRequest(msg::Operate, operation, taskId);
}

TaskList QOR_FunctionTask::read_task_reqeated(QOR_MsgBuffer& buffer, ListKind kind)
{
    TaskList tasks;
    buffer.forEach([&] {
        const auto record = make<QOR_TaskData>();
        record->readMsgBuffer(buffer);
        // The record's own fields do not include the list kind, so it is set from the list being
        // read.
        record->setType(kind);
        tasks.push_back(record);
    });
    return tasks;
}

void QOR_FunctionTask::recv_get_task_info(QOR_MsgBuffer& reply)
{
    onDestroy();
    // The lists follow one another in the order of their kinds, from 1 up, with no kind byte
    // between them, and the activity points come last. Reading them in another order would misread
    // the rest of the reply.
    for (int kind = 1; kind <= kListCount; ++kind) {
        TaskList& tasks = m_lists[index(ListKind(kind))];
        tasks = read_task_reqeated(reply, ListKind(kind));
        if (ListKind(kind) != ListKind::ActiveBox)
            sort(tasks);
    }
    reply.readFields(m_activePoint);
}

void QOR_FunctionTask::recv_task_operat(const TakeRewardReply& reply)
{
    // A kind of 0 would wrap round to a huge index, and one above kListCount would run past the
    // array.
    if (!isListKind(reply.kind))
        return;
    if (const auto record = findTask(m_lists[index(ListKind(reply.kind))], reply.taskId))
        record->setStatus(reply.status);
    // Only the daily list is sorted again here; a claimed week task or achievement keeps its place
    // for now.
    if (ListKind(reply.kind) == ListKind::Daily)
        sortDailyTask();
}

// The push holds a kind byte, the changed tasks and then the removed ones. With tasks 7 and 9
// stored, changes to 9 and 12 and the removal of 7 leave 9 and 12.
void QOR_FunctionTask::recv_task_change(QOR_MsgBuffer& push)
{
    const auto kindByte = push.next<u8>();
    if (!isListKind(kindByte))
        return;
    const auto kind = ListKind(kindByte);
    TaskList& tasks = m_lists[index(kind)];

    for (const auto& changed : read_task_reqeated(push, kind)) {
        // Copied into the stored record rather than put in its place, so rows that hold the record
        // see the new values, and the icon and list kind survive.
        if (const auto stored = findTask(tasks, changed->getTaskID()))
            *stored = *changed;
        else
            tasks.push_back(changed);
        if (kind == ListKind::Achievement && changed->getStatus() == Status::Finished)
            onAchievementComplate(changed);
    }
    // Removed tasks arrive as full records too, of which only the id is used. They must be read
    // after the changed ones, as the buffer is sequential.
    for (const auto& removed : read_task_reqeated(push, kind))
        std::erase_if(tasks, [id = removed->getTaskID()](const auto& task) { return task->getTaskID() == id; });
    if (kind != ListKind::ActiveBox)
        sort(tasks);
}

void QOR_FunctionTask::sort(TaskList& tasks)
{
    // Ids 5 and 8 with status 2 and id 9 with status 1 come out as 8, 5, 9.
    std::ranges::stable_sort(tasks, [](const auto& a, const auto& b) {
        if (a->getStatus() != b->getStatus())
            return u8(a->getStatus()) > u8(b->getStatus());
        return a->getTaskID() > b->getTaskID();
    });
}

// The pointer is borrowed from the list and null for an unknown id. A full reply clears the list,
// so callers should not keep it.
QOR_TaskData* QOR_FunctionTask::getActiveTaskByID(u32 id) const
{
    return findTask(getActiveTasks(), id).get();
}

bool QOR_FunctionTask::hasWaitingReward(ListKind kind) const
{
    return std::ranges::any_of(getTasks(kind), [](const auto& task) { return task->getStatus() == Status::Finished; });
}

void QOR_FunctionTask::getUncomplateAchievement(TaskList& out) const
{
    std::ranges::copy_if(getTasks(ListKind::Achievement), std::back_inserter(out),
                         [](const auto& task) { return task->getStatus() == Status::InProgress; });
}

void QOR_FunctionTask::getComplateAchievement(TaskList& out) const
{
    std::ranges::copy_if(getTasks(ListKind::Achievement), std::back_inserter(out),
                         [](const auto& task) { return u8(task->getStatus()) > u8(Status::InProgress); });
}

// The popup stands 300 above the centre: on a screen of 640 by 1136 it is placed at 320, 868. The
// finish callback must be set before the popup is shown, because it alone clears the showing flag
// and keeps the queue moving.
void QOR_FunctionTask::onAchievementComplate(const RefPtr<QOR_TaskData>& achievement)
{
    const auto popup = make<QOR_AchievementNodeDone>();
    if (!popup)
        return;
    popup->setTaskData(achievement);
    const Size screen = engine::screenSize();
    popup->setPosition({screen.width / 2, screen.height / 2 + kPopupAboveCentre});
    popup->setFinishCallback(guarded([this] { fireAchievementShowCallBack(); }));
    popup->setZ(kPopupZ);
    m_popups.push_back(popup);
    goFireComplateShow();
}

// If achievements A, B and C finish in one push, A shows at once as the queue is otherwise empty,
// then C, then B. Without a main scene the popups stay queued until a later call.
void QOR_FunctionTask::goFireComplateShow()
{
    QOR_SceneMain* scene = QOR_SceneMain::getCurrentInstance();
    if (m_popupShowing || m_popups.empty() || !scene)
        return;
    // This reference keeps the popup alive once the queue has dropped its own.
    const RefPtr<QOR_AchievementNodeDone> popup = m_popups.back();
    m_popups.pop_back();
    scene->pushAchievement(popup);
    m_popupShowing = true;
}

void QOR_FunctionTask::fireAchievementShowCallBack()
{
    m_popupShowing = false;
    goFireComplateShow();
}

RefPtr<Node> QOR_FunctionTask::createDailyTask(const RefPtr<QOR_TaskData>& task, int)
{
    const auto row = make<QOR_TaskNodeUnit>();
    // A plain node stands in for a row that could not be made, so the table does not get null.
    if (!row)
        return make<Node>();
    row->setData(task);
    row->setTag(int(task->getTaskID()));
    row->setGoCallback(&QOR_FunctionTask::goDaily);
    return row;
}

RefPtr<Node> QOR_FunctionTask::createWeekTask(const RefPtr<QOR_TaskData>& task, int)
{
    const auto row = make<QOR_WeekTaskNodeUnit>();
    if (!row)
        return make<Node>();
    row->setData(task);
    row->setTag(int(task->getTaskID()));
    row->setGoCallback(&QOR_FunctionTask::goWeek);
    row->setTakeRewardCallback([](u32 id) {
        QOR_ResWindow::showLoading();
        send_task_operat(Operation::TakeReward, id);
    });
    row->setRewardPreviewCallback(m_weekRewardPreview);
    return row;
}

void QOR_FunctionTask::goDaily(FunctionType type)
{
    // The campaign's window needs to be told which chapters to open; other features open without a
    // parameter.
    if (type == FunctionType::Absolved)
        open(type, kNormalChapters);
    else
        open(type);
}

// Type 106 is turned into the campaign with its hard chapters, once the role's level has reached
// kHardCampaignLevel; a level equal to it is enough. Other types go the same way as for daily
// tasks.
void QOR_FunctionTask::goWeek(FunctionType type)
{
    if (type != kHardCampaign)
        return goDaily(type);
    if (instance<QOR_RoleData>().getLevel() >= kHardCampaignLevel)
        open(FunctionType::Absolved, kHardChapters);
    else
        QOR_ResWindow::showMessage(text::HardCampaignLocked);
}

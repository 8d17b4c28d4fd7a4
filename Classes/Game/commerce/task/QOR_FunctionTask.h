#pragma once

#include "Game/commerce/task/QOR_TaskData.h"
#include "Game/core/function/QOR_Function.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"

#include <array>

class QOR_AchievementNodeDone;

/// The tasks' controller: the daily and week tasks, the achievements and the activity boxes as the server keeps
/// them, the activity points, and the queue of popups for achievements that have just been finished. It also builds
/// the achievements' window and entrance for their own controller.
class QOR_FunctionTask : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Task;

    using TaskSource = QOR_TableViewDataSource<RefPtr<QOR_TaskData>>;
    using RewardPreview = std::function<void(const RewardList&)>;

    QOR_FunctionTask();
    ~QOR_FunctionTask() override;

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    virtual RefPtr<engine::Node> createAchievementEntrance(QOR_Function& achievement);
    virtual RefPtr<engine::Node> createAchievementMain();
    virtual u16 getActivePoint() const { return m_activePoint; }

    void onLoading() override { send_get_task_info(); }
    void onDestroy() override;

    static void send_get_task_info();
    static void send_task_operat(task::Operation operation, u32 taskId);

    TaskSource& getDailyTaskDataSource() { return m_dailySource; }
    TaskSource& getWeekTaskDataSource() { return m_weekSource; }
    const TaskList& getTasks(task::ListKind kind) const { return m_lists[index(kind)]; }
    /// The activity boxes, in the server's order.
    const TaskList& getActiveTasks() const { return getTasks(task::ListKind::ActiveBox); }
    QOR_TaskData* getActiveTaskByID(u32 id) const;

    bool hasRewardAchievement() const { return hasWaitingReward(task::ListKind::Achievement); }
    bool getCanReceiveActiveBox() const { return hasWaitingReward(task::ListKind::ActiveBox); }
    bool getCanReceiveWeekReward() const { return hasWaitingReward(task::ListKind::Week); }
    /// Appends the achievements under way, in the list's order.
    void getUncomplateAchievement(TaskList& out) const;
    /// Appends the finished achievements, claimed or not, in the list's order.
    void getComplateAchievement(TaskList& out) const;

    void sortDailyTask() { sort(m_lists[index(task::ListKind::Daily)]); }
    void sortWeekTask() { sort(m_lists[index(task::ListKind::Week)]); }
    /// By status, the highest first, then by id, the highest first: a list seen from its last row, as a table
    /// that fills from the bottom shows it, begins with the tasks under way.
    static void sort(TaskList& tasks);

    /// Queues the popup that announces the achievement.
    void onAchievementComplate(const RefPtr<QOR_TaskData>& achievement);
    /// Shows the newest queued popup, unless one is showing.
    void goFireComplateShow();
    /// A popup has played out.
    void fireAchievementShowCallBack();

    RefPtr<engine::Node> createDailyTask(const RefPtr<QOR_TaskData>& task, int index);
    RefPtr<engine::Node> createWeekTask(const RefPtr<QOR_TaskData>& task, int index);
    /// What a week row's reward box opens; rows made later take a copy.
    void setWeekRewardPreview(RewardPreview preview) { m_weekRewardPreview = std::move(preview); }

private:
    static constexpr std::size_t index(task::ListKind kind) { return std::size_t(kind) - 1; }
    static bool isListKind(u8 kind) { return kind >= 1 && kind <= task::kListCount; }
    bool hasWaitingReward(task::ListKind kind) const;

    void recv_get_task_info(QOR_MsgBuffer& reply);
    void recv_task_operat(const task::TakeRewardReply& reply);
    void recv_task_change(QOR_MsgBuffer& push);
    void recv_task_update_active_point(QOR_MsgBuffer& push) { push.readFields(m_activePoint); }
    static TaskList read_task_reqeated(QOR_MsgBuffer& buffer, task::ListKind kind);

    static void goDaily(FunctionType type);
    static void goWeek(FunctionType type);

    std::array<TaskList, task::kListCount> m_lists;
    TaskSource m_dailySource;
    TaskSource m_weekSource;
    Size m_dailySize;
    Size m_weekSize;
    u16 m_activePoint = 0;
    RewardPreview m_weekRewardPreview;
    RefList<QOR_AchievementNodeDone> m_popups;
    bool m_popupShowing = false;
};

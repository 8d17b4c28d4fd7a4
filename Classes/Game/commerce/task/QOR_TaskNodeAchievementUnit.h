#pragma once

#include "Game/commerce/task/QOR_TaskData.h"
#include "Game/core/window/QOR_ResWindow.h"

/// An achievement's row, with the button that takes its reward once it is finished.
class QOR_TaskNodeAchievementUnit : public QOR_ResWindow {
public:
    using RewardClicked = std::function<void(u32 taskId)>;

    static Size getNodeSize();

    QOR_TaskNodeAchievementUnit();

    /// False without a task.
    bool setTaskData(const RefPtr<QOR_TaskData>& task);
    void setRewardClicked(RewardClicked clicked) { m_rewardClicked = std::move(clicked); }
    void onResetWnd() override;

protected:
    explicit QOR_TaskNodeAchievementUnit(std::string layoutPath);

    void showTask();

    RefPtr<QOR_TaskData> m_task;
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelDescription;
    RefPtr<Label> m_pLabelProgress;
    RefPtr<Label> m_pLabelReward;
    RefPtr<Button> m_pBtnReward;
    RefPtr<Sprite> m_pTaskIcon;

private:
    void onRewardClicked();

    RewardClicked m_rewardClicked;
};

#pragma once

#include "Game/commerce/task/QOR_TaskNodeUnit.h"

/// A week task's row. Its button also takes the reward, and its reward box shows what the reward holds.
class QOR_WeekTaskNodeUnit : public QOR_TaskNodeUnit {
public:
    using TakeReward = std::function<void(u32 taskId)>;
    using RewardPreview = std::function<void(const RewardList&)>;

    static Size getNodeSize();

    QOR_WeekTaskNodeUnit();

    void setTakeRewardCallback(TakeReward take) { m_takeReward = std::move(take); }
    void setRewardPreviewCallback(RewardPreview preview) { m_preview = std::move(preview); }
    void onResetWnd() override;

private:
    void onSkipClicked() override;
    void onRewardClicked();
    void showRewardBox(std::string_view frame);

    RefPtr<MenuItem> m_pRewardBox;
    TakeReward m_takeReward;
    RewardPreview m_preview;
};

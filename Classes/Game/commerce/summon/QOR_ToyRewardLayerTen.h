#pragma once

#include "Game/core/reward/QOR_RewardInfo.h"
#include "Game/core/window/FeatureWindow.h"

#include <array>

/// What a draw of several gave, revealed slot by slot with an effect that grows with each reward's quality.
class QOR_FunctionToy;

class QOR_ToyRewardLayerTen : public FeatureWindow<QOR_FunctionToy> {
public:
    static constexpr std::size_t kSlots = 10;
    /// The slots revealed so far.
    static inline int displayIndex = 0;

    QOR_ToyRewardLayerTen();

    static RefPtr<QOR_ToyRewardLayerTen> create(QOR_FunctionToy& toy, const RefList<QOR_RewardInfo>& rewards);
    void setCallMore(Callback callMore) { m_callMore = std::move(callMore); }

    void onResetWnd() override;

    /// The star of the reward's template; 0 for one that the tables do not know.
    static int getItemQuanlity(const QOR_RewardData& reward);

protected:
    void onFinishedInitialize() override;

private:
    void onCallMoreClicked();
    void onBtnSkipClicked();
    void displayOne();
    void showReward(std::size_t index, bool scaled);
    void endDisplay();
    const QOR_RewardData* rewardAt(std::size_t index) const;
    std::size_t shownCount() const { return std::min(m_rewards.size(), kSlots); }

    RefList<QOR_RewardInfo> m_rewards;
    Callback m_callMore;
    std::array<RefPtr<Node>, kSlots> m_slots;
    RefPtr<MenuItem> m_pBtnClose;
    RefPtr<Button> m_pBtnConfirm;
    RefPtr<Button> m_pBtnOnceMore;
};

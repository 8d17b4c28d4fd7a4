#pragma once

#include "Game/commerce/login/QOR_ActivityLoginData.h"
#include "Game/core/window/QOR_ResWindow.h"

#include <array>

/// One day of the login reward: its number, its rewards and the mark of its state.
class QOR_ActivityLoginItem : public QOR_ResWindow {
public:
    explicit QOR_ActivityLoginItem(RefPtr<QOR_ActivityLoginData> day = nullptr);

    static Size getNodeSize() { return nodeSizeOf<QOR_ActivityLoginItem>(); }
    /// Up to three icons of the reward's entries, each of its own kind.
    static void showRewards(const QOR_RewardInfo& reward, std::span<const RefPtr<Node>> holders);

    void onResetWnd() override;

protected:
    void onFinishedInitialize() override;

private:
    RefPtr<QOR_ActivityLoginData> m_day;
    RefPtr<Label> m_pLabelDay;
    std::array<RefPtr<Node>, login::kShownRewards> m_rewards;
    std::array<RefPtr<Sprite>, 3> m_marks;
};

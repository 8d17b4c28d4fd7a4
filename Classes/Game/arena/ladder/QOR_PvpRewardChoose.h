#pragma once

#include "Game/core/reward/QOR_RewardData.h"
#include "Game/core/window/FeatureWindow.h"

#include <optional>

class QOR_FunctionPvp;

/// Three closed boxes after a won fight. The player's prize is the third of the rewards that the server names,
/// so that one appears at whichever box was picked.
class QOR_PvpRewardChoose : public FeatureWindow<QOR_FunctionPvp> {
public:
    QOR_PvpRewardChoose();

private:
    void onOpenBox(QOR_MsgBuffer& buffer);
    static constexpr std::size_t kBoxCount = 3;

    void onFinishedInitialize() override;
    void onBtnBoxClicked(Node& sender);
    void openChosenBox();
    void onAnimateDone();
    void replaceClosedBox(std::size_t box, const RefPtr<Node>& opened);
    void showOutcome();

    std::optional<std::size_t> m_chosen;
    bool m_answered = false;
    RewardList m_rewards;

    RefPtr<Button> m_pBtnConfirm;
    RefPtr<Sprite> m_pSpriteDesc;
    std::array<RefPtr<Node>, kBoxCount> m_rewardNodes;
    std::array<RefPtr<Node>, kBoxCount> m_displayNodes;
};

/*
 * Gives a proxy the means to fill the victory window group by group. Groups whose show method
 * isn't called keep the state the layout gave them.
 */
#pragma once

#include "Game/battle/result/ResultWindow.h"
#include "Game/core/reward/QOR_RewardData.h"

/// The victory window.
class QOR_ResultLayerWin : public ResultWindow {
public:
    // `None` is for a result that holds the player back for a while and brings the buttons in
    // later.
    enum class Buttons { Ok, None, CompareAndOk };

    QOR_ResultLayerWin();

    void onResetWnd() override;

    void showStars(int count);
    void showRound(int round, int perfectRound);
    void showRank(u32 rank, int placesGained);
    /// The first eight, as icons.
    void showRewardItems(const RewardList& rewards);
    void showButtons(Buttons buttons);
    void setCompareCallback(Callback onCompare) { m_onCompare = std::move(onCompare); }

private:
    void onCompareClicked();
    void makeRoomForRewards(std::size_t count);

    // While this is empty, the compare button just closes the window.
    Callback m_onCompare;
    std::array<RefPtr<Node>, 3> m_stars;
    // Two rows of four, in reading order. The row's width is taken from the fourth place and the
    // distance between rows from the first and the last, so the order matters.
    std::array<RefPtr<Node>, 8> m_rewardPlaces;
    RefPtr<Node> m_pNodeSummary;
    RefPtr<Node> m_pNodeStar;
    RefPtr<Node> m_pNodeRound;
    RefPtr<Label> m_pLabelRound;
    RefPtr<Node> m_pNodeRank;
    RefPtr<Label> m_pLabelRank;
    RefPtr<Label> m_pLabelUpRank;
    RefPtr<Node> m_pNodeRewardItems;
    RefPtr<Node> m_pRewardPanel;
    RefPtr<Node> m_pNodeButtons;
    RefPtr<Node> m_pBtnCenterClieck;
    RefPtr<Node> m_pBtnLeftClick;
    RefPtr<Node> m_pBtnRightOK;
};

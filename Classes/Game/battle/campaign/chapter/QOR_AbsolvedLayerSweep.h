#pragma once

#include "Game/core/reward/QOR_RewardInfo.h"
#include "Game/core/window/QOR_ResWindow.h"

/// Plays a sweep back at one round per second, adding up what the rounds have brought.
class QOR_AbsolvedLayerSweep : public QOR_ResWindow {
public:
    QOR_AbsolvedLayerSweep();

    /// Reads a successful reply from behind its result, and starts the playback.
    void RecvBattleDungeonRaids(QOR_MsgBuffer& reply);
    /// The number of rounds.
    u16 getRewardLength() const { return u16(m_rounds.size()); }

private:
    void onFinishedInitialize() override;
    void showNextRound();
    void collect(const RefPtr<QOR_RewardData>& reward);
    void showTotals();
    void showEnd();

    RefList<QOR_RewardInfo> m_rounds;
    std::size_t m_shownRounds = 0;
    u64 m_coin = 0;
    u64 m_exp = 0;
    RewardList m_items;
    RefPtr<ScrollView> m_view;

    RefPtr<Node> m_pNodeEnd;
    RefPtr<Label> m_pOver;
    RefPtr<Label> m_pLabelProcess;
    RefPtr<Label> m_pCoinLabel;
    RefPtr<Label> m_pExpLabel;
    RefPtr<Node> m_pNodeContainer;
};

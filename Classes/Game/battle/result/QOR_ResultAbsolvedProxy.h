#pragma once

#include "Game/battle/result/QOR_ResultLayerProxy.h"
#include "Game/core/reward/QOR_RewardInfo.h"

/// The result of a campaign stage, a daily battle or a family dungeon: stars, rounds and rewards.
class QOR_ResultAbsolvedProxy : public QOR_ResultLayerProxy {
public:
    u8 getStar() const { return m_star; }
    void setStar(u8 star) { m_star = star; }
    u8 getRound() const { return m_round; }
    void setRound(u8 round) { m_round = round; }
    u8 getPerfectRound() const { return m_perfectRound; }
    void setPerfectRound(u8 round) { m_perfectRound = round; }
    /// Without it the windows stay as their layouts show them.
    void setRewardInfo(RefPtr<QOR_RewardInfo> rewards) { m_rewards = std::move(rewards); }

    void onWinRefresh(QOR_ResultLayerWin& window) override;
    void onLoseRefresh(QOR_ResultLayerLose& window) override;

private:
    u8 m_star = 0;
    u8 m_round = 0;
    u8 m_perfectRound = 0;
    RefPtr<QOR_RewardInfo> m_rewards;
};

#pragma once

#include "Game/battle/result/QOR_ResultLayerProxy.h"
#include "Game/social/mail/QOR_MailReward.h"

/// The trainer road's result: its rewards.
class QOR_ResultTrainerProxy : public QOR_ResultLayerProxy {
public:
    /// Without it the windows stay as their layouts show them.
    void setMailReward(RefPtr<QOR_MailReward> reward) { m_reward = std::move(reward); }

    void onWinRefresh(QOR_ResultLayerWin& window) override;
    void onLoseRefresh(QOR_ResultLayerLose& window) override;

private:
    RefPtr<QOR_MailReward> m_reward;
};

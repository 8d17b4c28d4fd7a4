/*
 * Holds two amounts that are read when a result window refreshes, so they must be set before that.
 * A derived proxy can call these refreshes and add its own part.
 */
#pragma once

#include "Game/battle/result/QOR_ResultLayerProxy.h"

/// A challenge's result: coins and reputation.
class QOR_ResultChanllengeProxy : public QOR_ResultLayerProxy {
public:
    u32 getCoin() const { return m_coin; }
    void setCoin(u32 coin) { m_coin = coin; }
    u32 getReputation() const { return m_reputation; }
    void setReputation(u32 reputation) { m_reputation = reputation; }

    void onWinRefresh(QOR_ResultLayerWin& window) override;
    void onLoseRefresh(QOR_ResultLayerLose& window) override;

private:
    u32 m_coin = 0;
    u32 m_reputation = 0;
};

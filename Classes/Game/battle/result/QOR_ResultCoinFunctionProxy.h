/*
 * Keeps the coin amount that both refreshes read, so it has to be set before a result window
 * resets.
 */
#pragma once

#include "Game/battle/result/QOR_ResultLayerProxy.h"

/// The coin battle's result: the coins won.
class QOR_ResultCoinFunctionProxy : public QOR_ResultLayerProxy {
public:
    u32 getCoin() const { return m_coin; }
    void setCoin(u32 coin) { m_coin = coin; }

    void onWinRefresh(QOR_ResultLayerWin& window) override;
    void onLoseRefresh(QOR_ResultLayerLose& window) override;

private:
    u32 m_coin = 0;
};

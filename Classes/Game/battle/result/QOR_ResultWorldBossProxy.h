#pragma once

#include "Game/battle/result/QOR_ResultChanllengeProxy.h"

/// The world boss's result: a challenge's, with the damage dealt. It leaves the battle by itself.
class QOR_ResultWorldBossProxy : public QOR_ResultChanllengeProxy {
public:
    u64 getHarm() const { return m_harm; }
    void setHarm(u64 harm) { m_harm = harm; }

    void onWinRefresh(QOR_ResultLayerWin& window) override;
    void onLoseRefresh(QOR_ResultLayerLose& window) override;

private:
    u64 m_harm = 0;
};

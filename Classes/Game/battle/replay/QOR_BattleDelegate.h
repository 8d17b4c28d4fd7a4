#pragma once

/// What the battlefield reports to whoever drives the replay.
class QOR_BattleDelegate {
public:
    /// The fighters have entered.
    virtual void onReadyComplate() = 0;
    /// False when this battle has to be watched.
    virtual bool skipBattle() = 0;

protected:
    ~QOR_BattleDelegate() = default;
};

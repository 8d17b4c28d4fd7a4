#pragma once

#include "Game/battle/daily/QOR_FunctionBattleDaily.h"
#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The button that opens the daily battle and asks for today's state.
class QOR_BattleDailyEntrance : public QOR_FunctionEntrance {
public:
    void onEntranceClicked() override
    {
        QOR_FunctionEntrance::onEntranceClicked();
        QOR_FunctionBattleDaily::send_battle_daily_info();
    }
};

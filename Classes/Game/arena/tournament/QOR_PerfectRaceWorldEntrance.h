#pragma once

#include "Game/shell/world/QOR_WorldNodeFunction.h"

/// The tournament's place on the world map, marked while the sign-up or the bets are open.
class QOR_PerfectRaceWorldEntrance : public QOR_WorldNodeFunction {
public:
    void onResetWnd() override;
};

#pragma once

#include "Game/shell/world/QOR_WorldNodeFunction.h"

/// The arena on the world map. It is marked while no challenge has been used.
class QOR_PvpNodeEntrance : public QOR_WorldNodeFunction {
public:
    void onResetWnd() override;
};

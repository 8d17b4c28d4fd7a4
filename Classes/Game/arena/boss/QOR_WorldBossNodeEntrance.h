#pragma once

#include "Game/shell/world/MarkedWorldNode.h"

/// The world boss's place on the world map, marked while the boss is out.
class QOR_WorldBossNodeEntrance : public MarkedWorldNode {
protected:
    void onEnter() override;
};

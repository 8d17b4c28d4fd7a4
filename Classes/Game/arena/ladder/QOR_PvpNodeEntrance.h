#pragma once

#include "Game/shell/world/MarkedWorldNode.h"

/// The arena's place on the world map, marked while no challenge has been used.
class QOR_PvpNodeEntrance : public MarkedWorldNode {};

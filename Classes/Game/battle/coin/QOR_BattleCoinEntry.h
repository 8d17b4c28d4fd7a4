#pragma once

#include "Game/shell/world/MarkedWorldNode.h"

/// The coin battle's place on the world map, marked while a fight can start.
class QOR_BattleCoinEntry : public MarkedWorldNode {};

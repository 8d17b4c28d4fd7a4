#pragma once

#include "Game/shell/world/MarkedWorldNode.h"

/// The trainer road's place on the world map, marked while a reset is left.
class QOR_TrainerRoadWorldEntrance : public MarkedWorldNode {};

#pragma once

#include "Game/shell/world/MarkedWorldNode.h"

/// Fishing's place on the world map, marked while every discovery time is back.
class QOR_CheckCaseNodeEntrance : public MarkedWorldNode {};

#pragma once

#include "Game/shell/world/MarkedWorldNode.h"

/// The expedition's place on the world map, marked while the role holds ten keys or more.
class QOR_CrusadeNodeEntrance : public MarkedWorldNode {};

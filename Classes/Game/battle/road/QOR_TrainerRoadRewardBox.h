#pragma once

#include "Game/battle/road/RoadPlace.h"

/// The box behind a stage of the trainer road.
class QOR_TrainerRoadRewardBox : public RoadPlace {};

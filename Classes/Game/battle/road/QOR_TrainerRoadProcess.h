#pragma once

#include <functional>

class QOR_TrainerRoadDungeon;
class QOR_TrainerRoadRewardBox;

/// Where the taps on the road's map go.
struct QOR_TrainerRoadProcess {
    std::function<void(const QOR_TrainerRoadDungeon&)> onStage;
    std::function<void(const QOR_TrainerRoadRewardBox&)> onBox;
};

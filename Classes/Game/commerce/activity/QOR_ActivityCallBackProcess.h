#pragma once

#include "Game/core/Types.h"

#include <functional>

class QOR_AcitivityData;
class QOR_ActivityDraw;
class QOR_ActivityNodeNaveigate;

/// What the activity window's buttons and cells call. Each caller checks that its callback is set.
struct QOR_ActivityCallBackProcess {
    std::function<void(QOR_ActivityNodeNaveigate&)> otherFunctionClicked;
    std::function<void(QOR_ActivityNodeNaveigate&)> activityClicked;
    std::function<void(QOR_ActivityDraw&)> drawClicked;
    std::function<void(QOR_AcitivityData&)> removeActivity;
};

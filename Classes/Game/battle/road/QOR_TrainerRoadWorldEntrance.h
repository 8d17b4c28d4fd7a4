#pragma once

#include "Game/core/function/QOR_Function.h"
#include "Game/shell/world/QOR_WorldNodeFunction.h"

/// The trainer road's place on the world map, marked while a reset is left.
class QOR_TrainerRoadWorldEntrance : public QOR_WorldNodeFunction {
public:
    void onResetWnd() override
    {
        QOR_WorldNodeFunction::onResetWnd();
        activated(isOpen() && getTargetFunction()->checkList());
    }
};

#pragma once

#include "Game/core/function/QOR_Function.h"
#include "Game/shell/world/QOR_WorldNodeFunction.h"

/// The coin battle's place on the world map, marked while a fight can start.
class QOR_BattleCoinEntry : public QOR_WorldNodeFunction {
public:
    void onResetWnd() override
    {
        QOR_WorldNodeFunction::onResetWnd();
        activated(isOpen() && getTargetFunction()->checkList());
    }
};

#pragma once

#include "Game/core/function/QOR_Function.h"
#include "Game/shell/world/QOR_WorldNodeFunction.h"

/// A node on the world map that is marked while its feature is open and has something to do.
class MarkedWorldNode : public QOR_WorldNodeFunction {
public:
    void onResetWnd() override
    {
        QOR_WorldNodeFunction::onResetWnd();
        QOR_Function* feature = getTargetFunction();
        activated(isOpen() && feature && feature->checkList());
    }
};

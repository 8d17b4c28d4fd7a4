#pragma once

#include "Game/battle/expedition/QOR_FunctionCrusade.h"
#include "Game/shell/world/QOR_WorldNodeFunction.h"

/// The expedition's node on the world map.
class QOR_CrusadeNodeEntrance : public QOR_WorldNodeFunction {
public:
    void onResetWnd() override
    {
        QOR_WorldNodeFunction::onResetWnd();
        activated(isOpen() && QOR_FunctionCrusade::hasKeysToSpend());
    }
};

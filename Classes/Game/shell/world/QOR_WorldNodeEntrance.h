#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The main menu's entrance to the world map. Its badge shows while one of the map's features has something to do.
class QOR_WorldNodeEntrance : public QOR_FunctionEntrance {
private:
    void onFinishedInitialize() override;
    void updateBadge();
};

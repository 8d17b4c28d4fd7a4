#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The home screen's button for the troops.
class QOR_TacticalDeploymentTroopsNodeEntrance : public QOR_FunctionEntrance {
public:
    void onEntranceClicked() override;
};

#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The main menu's way back to the home screen.
class QOR_HomeNodeEntry : public QOR_FunctionEntrance {
public:
    void onEntranceClicked() override;

private:
    void onFinishedInitialize() override;
};

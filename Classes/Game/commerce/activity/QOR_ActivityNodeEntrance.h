#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The activities' button, with a red point from every new list until it is tapped.
class QOR_ActivityNodeEntrance : public QOR_FunctionEntrance {
public:
    void onEntranceClicked() override;

protected:
    void onFinishedInitialize() override;
};

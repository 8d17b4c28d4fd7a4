#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The home screen's button for composing.
class QOR_ComposeNodeEntrance : public QOR_FunctionEntrance {
public:
    void onEntranceClicked() override;
};

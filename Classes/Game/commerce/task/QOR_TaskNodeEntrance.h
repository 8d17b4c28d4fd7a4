#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The tasks' button on the home screen, with a red point while a box or a week reward waits.
class QOR_TaskNodeEntrance : public QOR_FunctionEntrance {
public:
    QOR_TaskNodeEntrance();

    void onResetWnd() override;
};

#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The main menu's button for the campaign. Its red point says that there is energy for a fight.
class QOR_AbsolvedNodeEntrance : public QOR_FunctionEntrance {
public:
    QOR_AbsolvedNodeEntrance();

    void onResetWnd() override;
    void onEntranceClicked() override;

private:
    void onFinishedInitialize() override;
};

#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The main menu's button for the team. Its red point says that a position or an equip position can be filled.
class QOR_FormationNodeEntrance : public QOR_FunctionEntrance {
public:
    QOR_FormationNodeEntrance();

    void onResetWnd() override;
    void onEntranceClicked() override;

private:
    void onFinishedInitialize() override;
};

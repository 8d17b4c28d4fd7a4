#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The shops' button on the main menu and the city bar.
class QOR_ShopNodeEntrance : public QOR_FunctionEntrance {
public:
    void onEntranceClicked() override;

private:
    void onFinishedInitialize() override;
};

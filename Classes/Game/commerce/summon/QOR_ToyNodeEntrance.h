#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// The summon button of the city bar, flagged while some draw costs nothing.
class QOR_ToyNodeEntrance : public QOR_FunctionEntrance {
public:
    QOR_ToyNodeEntrance();

    void onResetWnd() override;
    void onEntranceClicked() override;
};

#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

/// An entrance to the bag, whose red point follows the player's items.
class BagEntrance : public QOR_FunctionEntrance {
public:
    void onResetWnd() override;

protected:
    BagEntrance();

    void onFinishedInitialize() override;

private:
    void onItemsChanged();

    virtual bool hasSomethingWaiting() const = 0;
};

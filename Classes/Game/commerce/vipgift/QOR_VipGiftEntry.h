#pragma once

#include "Game/shell/entrance/QOR_NodeHoverEntry.h"

/// The VIP gifts' icon on the home screen, marked while the day's reward or a pack waits.
class QOR_VipGiftEntry : public QOR_NodeHoverEntry {
public:
    QOR_VipGiftEntry();

    void onResetWnd() override;
};

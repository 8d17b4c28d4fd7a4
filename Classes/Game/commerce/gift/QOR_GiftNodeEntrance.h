#pragma once

#include "Game/shell/entrance/QOR_NodeHoverEntry.h"

/// The gift centre's icon on the home screen, marked while a goal can be claimed.
class QOR_GiftNodeEntrance : public QOR_NodeHoverEntry {
public:
    void onResetWnd() override;
    void onEntranceClicked() override;

private:
    void onFinishedInitialize() override;
    void check();
};

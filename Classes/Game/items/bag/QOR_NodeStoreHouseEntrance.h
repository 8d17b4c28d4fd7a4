#pragma once

#include "Game/items/bag/BagEntrance.h"

/// The main menu's button for the bag. Its red point shows for a box, or for debris that can be combined.
class QOR_NodeStoreHouseEntrance : public BagEntrance {
public:
    void onEntranceClicked() override;

private:
    void onFinishedInitialize() override;
    bool hasSomethingWaiting() const override;
};

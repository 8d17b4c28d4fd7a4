#pragma once

#include "Game/items/bag/BagEntrance.h"

/// The home screen's button for the equipment. Its red point shows for debris that can be combined.
class QOR_NodeStoreHouseEntranceEquip : public BagEntrance {
public:
    void onEntranceClicked() override;

private:
    bool hasSomethingWaiting() const override;
};

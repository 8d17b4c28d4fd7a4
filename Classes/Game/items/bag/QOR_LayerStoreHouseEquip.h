#pragma once

#include "Game/items/bag/QOR_LayerStoreHouse.h"

/// The bag, opened at its equipment page.
class QOR_LayerStoreHouseEquip : public QOR_LayerStoreHouse {
private:
    void showFirstPage() override { turnTo(Page::Equipment); }
};

/*
 * Creates the bag window that opens at the equipment page, and its own entrance; the window's
 * parameter is ignored.
 */
#include "Game/items/bag/QOR_FunctionStoreHouseEquip.h"

#include "Game/items/bag/QOR_LayerStoreHouseEquip.h"
#include "Game/items/bag/QOR_NodeStoreHouseEntranceEquip.h"

RefPtr<Node> QOR_FunctionStoreHouseEquip::createMainWindow(const std::any&)
{
    return makeWindow<QOR_LayerStoreHouseEquip>();
}

RefPtr<Node> QOR_FunctionStoreHouseEquip::createEntrance()
{
    return makeWindow<QOR_NodeStoreHouseEntranceEquip>();
}

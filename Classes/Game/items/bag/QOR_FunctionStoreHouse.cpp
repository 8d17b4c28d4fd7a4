/*
 * Creates the bag's window and its menu entrance; the parameter passed for the window is ignored.
 */
#include "Game/items/bag/QOR_FunctionStoreHouse.h"

#include "Game/items/bag/QOR_LayerStoreHouse.h"
#include "Game/items/bag/QOR_NodeStoreHouseEntrance.h"

RefPtr<Node> QOR_FunctionStoreHouse::createMainWindow(const std::any&)
{
    return makeWindow<QOR_LayerStoreHouse>();
}

RefPtr<Node> QOR_FunctionStoreHouse::createEntrance()
{
    return makeWindow<QOR_NodeStoreHouseEntrance>();
}

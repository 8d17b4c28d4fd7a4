#include "Game/shell/world/QOR_FunctionWorld.h"

#include "Game/shell/world/QOR_WorldLayerMain.h"
#include "Game/shell/world/QOR_WorldNodeEntrance.h"

RefPtr<Node> QOR_FunctionWorld::createMainWindow(const std::any&)
{
    return makeWindow<QOR_WorldLayerMain>();
}

RefPtr<Node> QOR_FunctionWorld::createEntrance()
{
    return makeWindow<QOR_WorldNodeEntrance>();
}

/*
 * Makes a new window or menu entrance on each call; the window takes nothing from the parameter.
 */
#include "Game/shell/home/QOR_FunctionHome.h"

#include "Game/shell/home/QOR_HomeNodeEntry.h"
#include "Game/shell/home/QOR_LayerHome.h"

RefPtr<Node> QOR_FunctionHome::createMainWindow(const std::any&)
{
    return makeWindow<QOR_LayerHome>();
}

RefPtr<Node> QOR_FunctionHome::createEntrance()
{
    return makeWindow<QOR_HomeNodeEntry>();
}

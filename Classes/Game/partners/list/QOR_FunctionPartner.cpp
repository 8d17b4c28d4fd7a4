/*
 * Supplies the partner feature's two windows: the list page as its main window and the home-screen
 * button as its entrance.
 */
#include "Game/partners/list/QOR_FunctionPartner.h"

#include "Game/partners/list/QOR_PartnerLayerStore.h"
#include "Game/partners/list/QOR_PartnerNodeEntrance.h"

RefPtr<Node> QOR_FunctionPartner::createMainWindow(const std::any&)
{
    return makeWindow<QOR_PartnerLayerStore>();
}

RefPtr<Node> QOR_FunctionPartner::createEntrance()
{
    return makeWindow<QOR_PartnerNodeEntrance>();
}

/*
 * Refreshes the shop's icon whenever the reply to a purchase arrives.
 */
#include "Game/commerce/rechargeshop/QOR_RechargeNodeEntrance.h"

#include "Game/commerce/shop/ShopIds.h"

QOR_RechargeNodeEntrance::QOR_RechargeNodeEntrance()
{
    onReply(shop::msg::BuyReply, &QOR_RechargeNodeEntrance::onResetWnd);
}

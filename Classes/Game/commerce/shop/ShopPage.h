#pragma once

#include "Game/commerce/shop/ShopIds.h"
#include "Game/core/Ui.h"

class QOR_ResWindow;

/// What the pages of goods share.
namespace shop {

/// Gives the panel of goods the page area that the main window measured, and a table of its size.
RefPtr<TableView> layOutGoods(Node& panel, engine::TableSource& source);
/// Sends a purchase of that many with the loading overlay up.
void sendPurchase(u16 shopId, u16 goodsId, int count);
/// Opens the quantity dialog over `window`, which confirms with `confirm`.
void askQuantity(QOR_ResWindow& window, u16 shopId, u16 goodsId, std::function<void(u16, u16, int)> confirm);
/// After a purchase in `shopId`: reloads the table in place when it was bought there, and says how it went.
void onPurchaseReply(const BuyReply& reply, u16 shopId, TableView& table);

} // namespace shop

#pragma once

#include "Game/commerce/shop/QOR_ShopGoodsTemplate.h"
#include "Game/commerce/shop/QOR_Treasure.h"

#include <functional>

/// What a shop's cells call; each shop sets the ones that its cells need.
struct QOR_ShopProcess {
    std::function<void(QOR_Treasure&)> buyTreasure;
    std::function<void(QOR_ShopGoodsTemplate&)> buyGoodsEntry;
    std::function<void(QOR_Treasure&)> showTreasure;
    std::function<void(QOR_ShopGoodsTemplate&)> showGoodsEntry;
    std::function<void(u16 shopId, u16 goodsId, u8 count)> buyGoods;
    std::function<void(QOR_ShopGoodsTemplate&)> showGoods;
};

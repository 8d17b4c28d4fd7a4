#include "Game/commerce/shop/QOR_LayerBuyNumberInput.h"
#include "Game/commerce/shop/QOR_ShopLayerMain.h"
#include "Game/commerce/shop/QOR_ShopTemplateData.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Sandbox/features/commerce/Shops.h"
#include "Sandbox/world/Items.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using sandbox::Bytes;
using testing::ElementsAre;

TEST(Shops, TheItemPageSellsOneAtOnceAndMoreThroughTheQuantityDialog)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Shop);
    player.expectText("Mint Tea");
    player.shot("shop_items");

    const u32 gold = instance<QOR_RoleData>().getGold() + instance<QOR_RoleData>().getGoldBonus();
    player.scrollTo("Only three in all");
    player.tap("onBuyOneClicked", {.row = "Royal Gift"});
    player.expectText("Success!");
    player.expectText("2 left");
    EXPECT_EQ(instance<QOR_RoleData>().getGold() + instance<QOR_RoleData>().getGoldBonus(), gold - 300);

    player.scrollTo("Five a day");
    player.tap("onBuyTenClicked", {.row = "Evolution Stone"});
    player.expectText("You may still buy 5");
    player.shot("shop_quantity");
    player.tap("onClickedAdd");
    player.tap("onClickedAdd");
    player.tap("onClickedSubtract");
    player.expectText("2");
    player.tap("onClickedSure");
    player.expectText("3 left");
    EXPECT_EQ(player.sandbox().requests(shop::msg::Buy).back(), (Bytes{0x27, 0x10, 0, 102, 2}));
}

} // namespace

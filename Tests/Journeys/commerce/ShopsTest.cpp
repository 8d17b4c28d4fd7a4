/*
 * Buys goods on the item, treasure and badge pages of the shop and checks the price paid, the
 * limits left and the bytes sent. Each purchase goes from a tap to a request, and the reply
 * updates the counts and balances that the page shows. The sandbox player is adjusted beforehand
 * where a test needs a sold-out item, little gold or a single token. The last test checks only the
 * arithmetic behind the Max button.
 */
#include "Sandbox/features/commerce/Shops.h"

#include "Game/arena/ladder/QOR_PvpLayerMain.h"
#include "Game/commerce/rechargeshop/QOR_RechargeShopLayerMain.h"
#include "Game/commerce/shop/QOR_FunctionTreasureShop.h"
#include "Game/commerce/shop/QOR_LayerBuyNumberInput.h"
#include "Game/commerce/shop/QOR_ShopLayerMain.h"
#include "Game/core/Theme.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/role/RoleIds.h"
#include "Sandbox/world/Items.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using sandbox::Bytes;
using testing::ElementsAre;

// Adds both balances, so a test need not know which of them a purchase draws on. The sum is made
// in 64 bits to keep it from wrapping.
u64 gold()
{
    return u64{instance<QOR_RoleData>().getGold()} + instance<QOR_RoleData>().getGoldBonus();
}

TEST(Shops, TheItemPageSellsOneAtOnceAndMoreThroughTheQuantityDialog)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Shop);
    player.expectText("Mint Tea");
    player.shot("shop_items");

    const u64 before = gold();
    player.scrollTo("Only three in all");
    player.tap("onBuyOneClicked", {.row = "Royal Gift"});
    player.expectText("Success!");
    player.expectText("2 left");
    EXPECT_EQ(gold(), before - 300);
    player.expectText(std::to_string(before - 300));

    player.scrollTo("Five a day");
    player.tap("onBuyTenClicked", {.row = "Evolution Stone"});
    player.expectText("You may still buy 5");
    player.shot("shop_quantity");
    // The total follows the count.
    player.expectText("Total");
    // One stone costs 5000, so 10000 may appear only once the count is 2. The three taps below
    // take the count from 1 to 3 and back to 2.
    EXPECT_FALSE(player.sees("10000"));
    player.tap("onClickedAdd");
    player.tap("onClickedAdd");
    player.tap("onClickedSubtract");
    player.expectText("2");
    player.expectText("10000");
    player.shot("shop_quantity_two");
    player.tap("onClickedSure");
    player.expectText("3 left");
    // 0x27, 0x10 is 10000 with the high byte first, then 0, 102 is the number of the goods in two
    // bytes, and the last byte is the count of 2.
    EXPECT_EQ(player.sandbox().requests(shop::msg::Buy).back(), (Bytes{0x27, 0x10, 0, 102, 2}));

    // Max stops at what is left; adding beyond it says so.
    player.tap("onBuyTenClicked", {.row = "Evolution Stone"});
    player.tap("onClickedMax");
    // Two of the five for today are bought, so Max gives 3.
    player.expectText("3");
    player.tap("onClickedAdd");
    player.expectText("That is all that is left.");
    player.tap("onCloseClick");
}

TEST(Shops, ALimitedGoodsSellsOutAndTheServerRefusalsAreShown)
{
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) {
                     // Marks all three pieces of goods 104, the Royal Gift, as already bought. The
                     // key is the same pair of numbers that a buy request carries.
                     p.state<sandbox::ShopCounts>().total[{10000, 104}] = 3;
                     p.role.gold = 100;
                     p.role.goldBonus = 0;
                 }});
    player.open(FunctionType::Shop);
    player.scrollTo("Only three in all");
    player.expectText("None left");
    player.tap("onBuyOneClicked", {.row = "Royal Gift"});
    player.expectText("None left to buy.");
    player.shot("shop_sold_out");

    // Goods without a limit show no shortage, so the total says it: five cups of tea are all that 100 gold buys.
    player.scrollTo("Mint Tea");
    player.tap("onBuyTenClicked", {.row = "Mint Tea"});
    player.tap("onClickedMax");
    // The dialog's label of that text.
    const auto total = [&player](std::string_view text) {
        // A std::function, because the search has to call itself for the children. It goes depth
        // first and returns the first label whose text matches exactly, or null.
        const std::function<engine::Label*(engine::Node&)> search = [&](engine::Node& node) -> engine::Label* {
            if (auto* label = dynamic_cast<engine::Label*>(&node); label && label->text() == text)
                return label;
            for (const auto& child : node.children()) {
                if (engine::Label* found = search(*child))
                    return found;
            }
            return nullptr;
        };
        // Searches the dialog alone, since the balance of 100 gold may show the same text
        // elsewhere on the screen.
        return search(player.window<QOR_LayerBuyNumberInput>());
    };
    ASSERT_NE(total("100"), nullptr);
    EXPECT_EQ(total("100")->textColor(), theme::Gold);
    // A sixth cup at 20 gold makes 120. Adding is not blocked for goods without a limit; the total
    // turns red instead.
    player.tap("onClickedAdd");
    ASSERT_NE(total("120"), nullptr);
    EXPECT_EQ(total("120")->textColor(), theme::Red);
    player.shot("shop_quantity_too_poor");
    player.tap("onCloseClick");

    player.tap("onBuyOneClicked", {.row = "Refresh Token"});
    player.expectText("Success!");
    player.tap("onBuyOneClicked", {.row = "Refresh Token"});
    player.tap("onBuyOneClicked", {.row = "Refresh Token"});
    player.expectText("Not enough gold.");
    EXPECT_EQ(gold(), 0u);
    // The buy button was tapped four times, once for the Royal Gift and three times for the token,
    // so one of the taps sent no request.
    EXPECT_EQ(player.sandbox().requests(shop::msg::Buy).size(), 3u);
}

TEST(Shops, TheTreasurePageBuysASlotAndRefreshesForATokenOrGold)
{
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) {
                     // Empties the stock before adding one, so that there is exactly one token
                     // whatever the player starts with: the first refresh uses it and the second
                     // has to cost gold.
                     auto& bag = p.state<sandbox::Items>();
                     (void)bag.consume(30004, bag.count(30004));
                     bag.add(30004, 1);
                 }});
    player.open(FunctionType::Shop);
    player.tap("onPageClicked", {.tag = 2});
    player.expectText("Ends in");
    player.shot("shop_treasures");

    // Held by reference, so the checks further down read the state after each purchase and
    // refresh.
    const auto& offer = QOR_FunctionTreasureShop::getInstance()->getTreasureShopData();
    ASSERT_EQ(offer.getTreasures().size(), 6u);
    // Coins are counted too, as a treasure may be priced in either currency. For the same reason
    // the check below asks only that the sum went down.
    const u64 before = gold() + instance<QOR_RoleData>().getCoin();
    player.tap("onBuyClicked", {.nth = 0});
    player.expectText("Success!");
    EXPECT_TRUE(offer.getTreasures()[0]->getBought());
    EXPECT_LT(gold() + instance<QOR_RoleData>().getCoin(), before);
    // The first slot, index 0 in the list, is sent as 1.
    EXPECT_EQ(player.sandbox().requests(shop::msg::TreasureBuy), (std::vector<Bytes>{{1}}));
    player.sandbox().replyNext(shop::msg::TreasureBuy, shop::msg::TreasureBuyReply, u8{2});
    player.tap("onBuyClicked", {.nth = 0});
    player.expectText("That treasure is gone.");

    player.tap("onQuickFreeClick");
    player.expectText("A refresh token renews the treasures.");
    // A refresh also clears the bought mark, so the first slot is for sale again.
    EXPECT_FALSE(offer.getTreasures()[0]->getBought());
    player.expectText("0");
    const u64 beforeGold = gold();
    player.tap("onQuickFreeClick");
    player.expectText("10 gold renews the treasures.");
    EXPECT_EQ(gold(), beforeGold - 10);
    player.shot("shop_treasures_refreshed");
}

TEST(Shops, TheBadgePageOpensFromTheArenaAndClosesBackToIt)
{
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) { p.setBestArenaRank(50); }});
    player.open(FunctionType::Pvp);
    player.tap("onIngotShopClick");
    player.expectText("Gear Chest");
    EXPECT_EQ(player.window<QOR_ShopLayerMain>().getCurrentPage(), 3);
    EXPECT_THAT(player.texts(), testing::Contains("Top 1000 only"));
    player.shot("shop_badges");

    // What the rank allows comes first, what it does not yet allow after the ordinary goods.
    const std::vector<std::string> texts = player.texts();
    // Gives the position of a name among the texts. A missing name gives the size of the list, so
    // a missing Star Stone fails the check below. Both iterators must come from the same vector,
    // hence the copy in texts.
    const auto at = [&](std::string_view name) { return std::ranges::find(texts, name) - texts.begin(); };
    EXPECT_LT(at("Star Stone"), at("Gear Chest"));
    player.tap("onBuyOneClicked", {.row = "Star Stone"});
    player.expectText("Success!");
    player.expectText("Top 1000 only");

    player.tap("onCloseClicked");
    player.window<QOR_PvpLayerMain>();
    EXPECT_EQ(QOR_FunctionManager::getInstance()->getCurrentFunction(), FunctionType::Pvp);
}

TEST(Shops, TheBadgePageWaitsForLevelFifteenAndTheChargeButtonLeadsToRecharge)
{
    Pilot player(Start::NewPlayer, {.adjust = [](sandbox::Player& p) { p.setLevel(9); }});
    player.open(FunctionType::Shop);
    player.tap("onPageClicked", {.tag = 3});
    player.expectText("The badge shop opens at level 15.");
    // Sets the paid gold while the shop is open; the page must show the new sum with the bonus
    // gold without being opened again.
    player.push(role::msg::Gold, u32{4321});
    player.expectText(std::to_string(4321 + instance<QOR_RoleData>().getGoldBonus()));
    player.tap("onBtnChargeClick");
    player.window<QOR_RechargeShopLayerMain>();
}

TEST(QuantityDialog, MaxDividesTheBalanceByTheWholePrice)
{
    using Dialog = QOR_LayerBuyNumberInput;
    // The arguments are balance, price and pieces left, where -1 means no limit. The quotient is
    // rounded down, and the pieces left cap it.
    EXPECT_EQ(Dialog::affordableCount(1000, 100, -1), 10);
    EXPECT_EQ(Dialog::affordableCount(1000, 100, 4), 4);
    EXPECT_EQ(Dialog::affordableCount(150, 100, -1), 1);
    // 5000000 / 70000 is 71.4, so 71. Prices above 65535 must be used whole: cut to 16 bits, 65536
    // would become 0.
    EXPECT_EQ(Dialog::affordableCount(5'000'000, 70000, -1), 71);
    EXPECT_EQ(Dialog::affordableCount(5'000'000, 65536, -1), 76);
    // A price of 0 must not be divided by; the result is then the pieces left, or 100 without a
    // limit. The same 100 caps a balance that would buy far more.
    EXPECT_EQ(Dialog::affordableCount(500, 0, -1), 100);
    EXPECT_EQ(Dialog::affordableCount(500, 0, 7), 7);
    EXPECT_EQ(Dialog::affordableCount(10'000'000, 1, -1), 100);
}

} // namespace

/*
 * Covers buying energy, arena attempts and discovery attempts for gold: price, daily limit,
 * refusals and the restore items offered instead. QOR_RechargeSystem opens a dialog over the
 * scene, its confirmation sends the request, and the answer changes QOR_RoleData. Roles are
 * prepared in the sandbox before the client starts, so each test can begin at the very count or
 * price that it needs.
 */
#include "Game/commerce/recharge/QOR_RechargeSystem.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/text/Texts.h"
#include "Sandbox/world/Items.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using role::Purchase;
using testing::ElementsAre;

QOR_RechargeSystem& recharge()
{
    return instance<QOR_RechargeSystem>();
}

/// A role with 10 energy and no restore items.
PilotOptions tired(u32 gold, u8 vipLevel, u16 boughtToday = 0)
{
    // Captures by copy, as the function runs later, when the parameters no longer exist.
    return {.adjust = [=](sandbox::Player& p) {
        p.role.goldBonus = gold;
        p.role.vipLevel = vipLevel;
        p.role.energy.value = 10;
        p.role.energy.buyTimes = boughtToday;
    }};
}

TEST(BuyTimes, EnergyIsPricedByThePurchasesMadeAndSoldUpToTheDailyLimit)
{
    // With two purchases made, the third costs all 100 gold and is the last that VIP 2 allows. The
    // energy goes from 10 to 10 + 60 = 70.
    Pilot player(Start::NewPlayer, tired(100, 2, 2));
    EXPECT_FALSE(recharge().goRecharge(Purchase::Energy, &player.scene()));
    player.expectText("Spend 100 gold on 60 energy?\nThis is purchase 3 of 3 today.");
    player.shot("buy_energy");
    player.tapText("OK");
    player.expectText("Energy restored");
    EXPECT_EQ(instance<QOR_RoleData>().getEnergy(), 70);
    EXPECT_EQ(instance<QOR_RoleData>().getGoldBonus(), 0u);

    recharge().goRecharge(Purchase::Energy, &player.scene());
    player.expectText("cannot buy any more energy");
    player.wait(3);
    player.shot("buy_energy_limit");
    player.tapText("Cancel");
}

TEST(BuyTimes, WithoutGoldNothingIsSent)
{
    // One gold short of 50, so the client must refuse by itself after the confirmation.
    Pilot player(Start::NewPlayer, tired(49, 0));
    recharge().goRecharge(Purchase::Energy, &player.scene());
    player.tapText("OK");
    player.expectText("not have enough gold");
    player.shot("buy_energy_no_gold");
    EXPECT_TRUE(player.sandbox().requests(role::msg::BuyTimes).empty());
}

TEST(BuyTimes, EachKindHasItsOwnCountAndPriceAndFullEnergyIsNotOffered)
{
    // An energy purchase is already on record and must not raise the other prices.
    Pilot player(Start::NewPlayer, {.adjust = [](sandbox::Player& p) { p.role.energy.buyTimes = 1; }});
    for (const Purchase kind : {Purchase::ArenaTimes, Purchase::DiscoveryTimes}) {
        recharge().goRecharge(kind, &player.scene());
        player.expectText(kind == Purchase::ArenaTimes ? "20 gold on 5 arena" : "10 gold on 10 discovery");
        player.tapText("OK");
    }
    const auto& me = instance<QOR_RoleData>();
    // The 20 and 10 gold leave 70 of 100. The array stands in parentheses because the macro would
    // otherwise split it at its commas.
    EXPECT_THAT((std::array<u32, 3>{me.getPvpArenaTimes(), me.getDiscoveryTimes(), me.getGoldBonus()}),
                ElementsAre(20, 30, 70));

    recharge().goRecharge(Purchase::Energy, &player.scene());
    player.expectText("already full");
}

TEST(BuyTimes, AVipLevelWithoutARowBuysNothing)
{
    // No row exists for level 99, which must read as nothing to buy.
    Pilot player(Start::NewPlayer, tired(500, 99));
    recharge().goRecharge(Purchase::Energy, &player.scene());
    player.expectText("No more energy");
}

TEST(BuyTimes, TheServersRefusalsSuggestRechargingBelowTheTopVipLevel)
{
    // The same result 3 opens a dialog at level 14 but not at 15, the top. Result 4 opens none
    // even at level 0, so both values decide.
    const struct {
        u8 vipLevel, result, kind;
        TextId text;
        bool dialog;
    } cases[] = {{0, 2, 1, 10829, true},
                 {14, 3, 3, 10838, true},
                 {14, 3, 5, 10839, true},
                 {15, 3, 2, 10623, false},
                 {0, 4, 1, 10626, false}};
    Pilot player(Start::NewPlayer);
    for (const auto& refusal : cases) {
        // The level must arrive before the reply, whose handling depends on it.
        player.sandbox().push(role::msg::VipLevel, refusal.vipLevel);
        player.push(role::msg::BuyTimesReply, refusal.result, refusal.kind);
        player.expectText(getMsg(refusal.text));
        if (refusal.dialog)
            player.tapText("Cancel");
        player.wait(1);
        // Proves that refusals without a dialog opened none, and that nothing covers the next
        // case.
        player.expectNoText("Cancel");
    }
}

TEST(BuyTimes, OwnedRestoreItemsStandAmongPlaceholdersWhileTheyHaveUsesLeft)
{
    Pilot player(Start::NewPlayer, {.adjust = [](sandbox::Player& p) { p.state<sandbox::Items>().add(30010, 4); }});
    ItemList items;
    EXPECT_FALSE(recharge().getUsableItem(Purchase::ArenaTimes, items));
    ASSERT_TRUE(recharge().getUsableItem(Purchase::Energy, items));
    std::vector<std::pair<int, int>> shown;
    for (const auto& item : items)
        shown.emplace_back(item->getTypeID(), item->getCount());
    // Items not owned keep their place with a count of 0.
    EXPECT_EQ(shown, (decltype(shown){{30011, 0}, {30010, 4}, {30009, 0}}));

    // Four of item 30010 are still owned, but with no uses left today they no longer count as
    // usable.
    player.push(item::msg::UsesLeftReply, std::map<u16, u8>{{5, 1}, {30010, 0}});
    EXPECT_FALSE(recharge().getUsableItem(Purchase::Energy, items));
    EXPECT_EQ(recharge().getLeftTimesByType(Purchase::Energy), 13u);
}

} // namespace

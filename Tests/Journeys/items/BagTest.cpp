/*
 * Plays the bag and the restore popup through taps and compares the cells, texts and red points on
 * stage with the items a player owns. A test starts its own Pilot, opens a window, taps by handler
 * name and then reads the stage or the client's data. Changes made behind the client's back go
 * through the sandbox player, so the tests also cover windows that are open while their items
 * change. The helpers at the top turn the stage into plain values that matchers can compare.
 */
#include "Game/commerce/recharge/QOR_RechargeLayerMain.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/items/bag/QOR_LayerStoreHouse.h"
#include "Game/items/bag/QOR_NodeStoreHouseEntrance.h"
#include "Game/items/bag/QOR_NodeStoreHouseEntranceEquip.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/items/detail/QOR_ItemLayerMain.h"
#include "Game/items/list/ItemCell.h"
#include "Sandbox/features/items/RestoreUses.h"
#include "Sandbox/world/Items.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using sandbox::Items;
using testing::ElementsAre;

constexpr u16 kSupplyCrate = 30201;
constexpr u16 kMintTea = 30009;
constexpr u16 kBerryFizz = 30010;
constexpr u16 kTrident = 20404;
constexpr u16 kTridentShard = 21404;

/// The template ids in the cells on stage, from the top.
std::vector<u16> rowsOf(Pilot& player)
{
    auto cells = player.findAll<ItemCell>();
    // A larger world y is higher on the screen, so descending order puts the top row first,
    // whatever order the cells were found in.
    std::ranges::sort(cells, std::greater{}, [](const ItemCell* cell) { return cell->worldPosition().y; });
    std::vector<u16> ids;
    for (const ItemCell* cell : cells)
        ids.push_back(cell->getItemData()->getTypeID());
    return ids;
}

std::vector<u16> topRowsOf(Pilot& player, std::size_t count)
{
    // With fewer rows than asked for, resize pads the list with zeros, so a short page fails the
    // comparison with 0 in place of the missing ids.
    auto ids = rowsOf(player);
    ids.resize(count);
    return ids;
}

// Counts the sprites inside the node that show the red point picture. The test for a picture comes
// before its name is read, so a sprite without one is skipped.
int redPointsIn(Pilot& player, const Node& node)
{
    return int(std::ranges::count_if(player.findAll<Sprite>(), [&](const Sprite* sprite) {
        return sprite->isInside(node) && sprite->picture() && sprite->picture()->name() == "ui/red_point.png";
    }));
}

// Edits the items in the sandbox, not in the client. The tests look at the client right
// afterwards, so what they see is its reaction to the change.
void changeItems(Pilot& player, const std::function<void(Items&)>& change)
{
    player.adjust([&](sandbox::Player& p) { change(p.state<Items>()); });
}

TEST(Bag, EachPageHasWhatMattersMostOnTop)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    player.open(FunctionType::StoreHouse);
    EXPECT_THAT(topRowsOf(player, 5), ElementsAre(30203, 30202, kSupplyCrate, 30016, 30013));
    // The window opens on the items page, and the tab of the page being shown cannot be tapped.
    EXPECT_FALSE(player.canTap("onItemPageClicked"));
    player.shot("bag_items_tall");

    player.tap("onItemDebrisClicked");
    EXPECT_THAT(topRowsOf(player, 5), ElementsAre(21405, kTridentShard, 21401, 21604, 21504));
    EXPECT_FALSE(player.canTap("onComposeClicked", {.nth = 3}));
    player.shot("bag_debris_tall");

    player.tap("onCloseClick");
    player.open(FunctionType::StoreHouseEquip);
    // The spare piece of seven stars comes after all the worn ones.
    EXPECT_THAT(topRowsOf(player, 4), ElementsAre(20604, 20504, 20502, 20501));
    player.expectText("Worn by");
    player.shot("bag_equipment_tall");
}

TEST(Bag, RedPointsFollowBoxesAndCompleteDebris)
{
    Pilot player(Start::NewPlayer);
    // Looks both entrances up again on each call and gives the bag's count first, the equipment's
    // second.
    const auto points = [&] {
        return std::pair(redPointsIn(player, player.window<QOR_NodeStoreHouseEntrance>()),
                         redPointsIn(player, player.window<QOR_NodeStoreHouseEntranceEquip>()));
    };
    EXPECT_EQ(points(), std::pair(1, 0));
    changeItems(player, [](Items& items) {
        // The crate accounts for the starting point on the bag. Nine shards are one short of the
        // ten needed, so both counts are 0 until the next shard makes the set complete and lights
        // both entrances.
        items.remove(items.findSpare(kSupplyCrate)->uid);
        items.add(kTridentShard, 9);
    });
    EXPECT_EQ(points(), std::pair(0, 0));
    changeItems(player, [](Items& items) { items.add(kTridentShard, 1); });
    EXPECT_EQ(points(), std::pair(1, 1));

    // The last combining puts out the point on the page's tab, and those on the entrances.
    player.open(FunctionType::StoreHouse);
    EXPECT_EQ(redPointsIn(player, player.window<QOR_LayerStoreHouse>()), 1);
    player.tap("onItemDebrisClicked");
    player.tap("onComposeClicked");
    player.tap("onCommitClicked");
    EXPECT_EQ(redPointsIn(player, player.window<QOR_LayerStoreHouse>()), 0);
    player.expectText("Nothing here yet");
    player.shot("bag_no_debris");
    player.tap("onCloseClick");
    EXPECT_EQ(points(), std::pair(0, 0));

    // Debris whose template asks for no pieces at all lights nothing.
    const auto table = QOR_XmlFile::parse(R"(<Item Id="21404" Type="11" Star="4" ComposeNeedNum="0"/>)");
    // Overwrites the live template, so the need becomes 0. One shard against a need of 0 would
    // pass a plain "count >= need" check, which is why this case has to be told apart.
    findItemTemplate(kTridentShard)->readXmlNode(*table.selectFirst("Item"));
    changeItems(player, [](Items& items) { items.add(kTridentShard, 1); });
    EXPECT_EQ(points(), std::pair(0, 0));
}

TEST(Bag, BoxesOpenByTheTenOrSingly)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::StoreHouse);
    player.shot("bag_items");
    EXPECT_FALSE(player.canTap("onOpenOneClicked", {.row = "Royal Gift"}));

    // The veteran's twelve crates go down by ten, which leaves the button reading "Open 2".
    player.tapText("Open 10");
    player.expectText("Rewards");
    player.shot("bag_box_rewards");
    player.tap("onCommitClicked");
    player.expectText("Open 2");

    // This reply brings no rewards, so no reward window may open, yet the row must still count
    // down from 2.
    player.sandbox().replaceNext(item::msg::OpenBoxReply, u8{1}, u16{0});
    player.tap("onOpenOneClicked", {.row = "Supply Crate"});
    EXPECT_FALSE(player.find<QOR_LayerIconRewardMore>());
    player.expectNoText("Open 2");
    // The request holds the template id, high byte first, and then the number of boxes: 0x75f9 is
    // 30201, the supply crate.
    EXPECT_THAT(player.sandbox().requests(item::msg::OpenBox),
                ElementsAre(sandbox::Bytes{0x75, 0xf9, 10}, sandbox::Bytes{0x75, 0xf9, 1}));
}

TEST(Bag, CombinedDebrisJoinsTheEquipment)
{
    Pilot player(Start::Veteran);
    // Counts the finished weapons in the client's own store. The veteran may hold some already, so
    // the test compares with the count before combining.
    const auto tridents = [] { return instance<QOR_ItemDataCenter>().getItemCountByTid(ItemType::Weapon, kTrident); };
    const u32 before = tridents();
    player.open(FunctionType::StoreHouse);
    player.tap("onItemDebrisClicked");
    // The row is found by its progress text: 25 shards with ten needed become 15 after one
    // combining.
    player.tap("onComposeClicked", {.row = "25/10"});
    player.expectText("Rewards");
    player.shot("bag_combined");
    player.tap("onCommitClicked");
    player.expectText("15/10");
    EXPECT_EQ(tridents(), before + 1);
}

TEST(Bag, EnhancingWaitsForItsLevelAndDebrisShowsWhatItMakes)
{
    // One shard is enough for a debris row reading "1/10", which is not yet complete but whose
    // icon can still be opened.
    Pilot player(Start::NewPlayer, {.adjust = [](sandbox::Player& p) { p.state<Items>().add(kTridentShard); }});
    player.open(FunctionType::StoreHouseEquip);
    player.tap("onEnhanceClicked");
    player.expectText("from level 14");
    // The refusal has to come in place of the detail window, not on top of it.
    EXPECT_FALSE(player.find<QOR_ItemLayerMain>());

    player.tap("onItemDebrisClicked");
    player.tap("onIconClicked", {.row = "1/10"});
    EXPECT_TRUE(player.window<QOR_ItemLayerMain>().isShown());
    EXPECT_THAT(player.texts(), testing::Contains("Tide Trident"));
}

TEST(Bag, UsingAnItemKeepsTheListInPlace)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::StoreHouse);
    player.scrollTo("Berry Fizz");
    // Taken after scrolling, so equal rows at the end show that using the item neither reordered
    // the list nor sent it back to the top.
    const auto rows = rowsOf(player);
    const int energy = instance<QOR_RoleData>().getEnergy();
    player.tap("onUseClicked", {.row = "Berry Fizz"});
    player.expectText("Item used.");
    player.expectText("4/5");
    player.shot("bag_used");
    EXPECT_EQ(instance<QOR_RoleData>().getEnergy(), energy + 30);
    EXPECT_EQ(rowsOf(player), rows);
}

TEST(Bag, RowsOfItemsThatAPushRemovedEndInRefusals)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::StoreHouse);
    // The rows were built before the removal and stay on stage, so the taps below act on items
    // that are gone. findSpare is dereferenced unchecked, so the veteran must own a spare of each
    // id.
    changeItems(player, [](Items& items) {
        for (const u16 id : {kSupplyCrate, kMintTea, kTridentShard})
            items.remove(items.findSpare(id)->uid);
    });

    player.tapText("Open 10");
    player.expectText("not have that many boxes");
    player.scrollTo("Mint Tea");
    player.tap("onUseClicked", {.row = "Mint Tea"});
    player.expectText("not have that item");
    player.tap("onItemDebrisClicked");
    player.tap("onComposeClicked", {.row = "25/10"});
    player.expectText("not enough material");
}

TEST(RestorePopup, OffersTheOwnedItemsUntilTheirUsesRunOut)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}, .adjust = [](sandbox::Player& p) {
                                      // Starting from 0 energy lets the test expect exactly 30
                                      // after one drink. Four uses out of five are spent, so that
                                      // drink is the last one and its button must then be
                                      // disabled.
                                      p.role.energy.value = 0;
                                      p.state<sandbox::RestoreUses>().used[kBerryFizz] = 4;
                                  }});
    player.tap("onEnergyClicked");
    player.expectText("Restore energy");
    EXPECT_THAT(rowsOf(player), ElementsAre(kMintTea, kBerryFizz, 30011));
    player.shot("restore_popup");

    player.tap("onUseClicked", {.row = "Berry Fizz"});
    player.expectText("0/5");
    EXPECT_EQ(instance<QOR_RoleData>().getEnergy(), 30);
    EXPECT_FALSE(player.canTap("onUseClicked", {.row = "Berry Fizz"}));

    player.tap("onUseClicked", {.row = "Thunder Tonic"});
    player.expectText("not have that item");
    player.shot("restore_popup_used");
    player.tap("onCloseClick");
    // Closing the popup must not lead on to the recharge window.
    EXPECT_FALSE(player.find<QOR_RechargeLayerMain>());
}

} // namespace

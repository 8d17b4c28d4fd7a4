/*
 * Tests the book of partners and equipment, whose entries are grouped by stars. The game asks for
 * its lists when it starts, and later a collected message, or a partner or item gained on the
 * server, marks entries. The tests open the book, switch its tabs and check which entries are
 * shown and which open a detail window.
 */
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/items/detail/QOR_ItemLayerMain.h"
#include "Game/partners/detail/QOR_CardLayerMain.h"
#include "Game/partners/handbook/QOR_FunctionHandBook.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/Partners.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gtest/gtest.h>

namespace {

using handbook::Kind;

constexpr u16 kStarsong = 7010;
constexpr u16 kAeonwing = 7020;
constexpr u16 kDawnblades = 20704;

} // namespace

TEST(HandBook, ShowsBothTabsByStar)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    // The book has not been opened yet: the three lists are requested in this order during the
    // start.
    EXPECT_EQ(player.sandbox().requests(handbook::msg::List), (std::vector<sandbox::Bytes>{{3}, {1}, {2}}));
    player.open(FunctionType::HandBook);
    player.expectText("7-star partners");
    player.expectNoText("Treasures");
    // The button of the tab in front takes no taps; after the switch to equipment it does.
    EXPECT_FALSE(player.canTap("onPetClicked"));
    player.shot("hand_book_partners");
    player.scrollTo("Tusker");

    player.tap("onEquipClicked");
    player.expectText("7-star equipment");
    player.shot("hand_book_equipment");
    player.tap("onPetClicked");
    player.expectText("7-star partners");
    player.tap("onCloseClicked");
    EXPECT_EQ(QOR_FunctionManager::getInstance()->getCurrentFunction(), FunctionType::Home);
}

TEST(HandBook, OnlyACollectedEntryOpens)
{
    Pilot player(Start::NewPlayer);
    // An equipment id announced under the partner kind must mark nothing in either tab.
    player.push(handbook::msg::Collected, Kind::Partner, std::vector{kDawnblades});
    player.open(FunctionType::HandBook);
    player.tap("onDetailClicked");
    EXPECT_EQ(player.find<QOR_CardLayerMain>(), nullptr);
    player.tap("onEquipClicked");
    player.tap("onDetailClicked");
    EXPECT_EQ(player.find<QOR_ItemLayerMain>(), nullptr) << "it was announced as a partner";
    player.tap("onCloseClicked");

    player.adjust([](sandbox::Player& p) {
        sandbox::addPartner(p, kStarsong);
        p.state<sandbox::Items>().add(kDawnblades);
    });
    player.open(FunctionType::HandBook);
    player.shot("hand_book");
    player.tap("onDetailClicked");
    QOR_CardLayerMain& card = player.window<QOR_CardLayerMain>();
    player.shot("hand_book_card");
    card.popWindow();
    player.tap("onEquipClicked");
    player.tap("onDetailClicked");
    player.window<QOR_ItemLayerMain>();
    player.shot("hand_book_item");
}

TEST(HandBook, AHiddenEntryStaysHiddenWhenItIsCollected)
{
    Pilot player(Start::Veteran);
    // The status is set before the message arrives. Both entries are then announced together, so
    // Starsong appearing proves that the message was handled.
    findFunction<QOR_FunctionHandBook>()->getPartnerByStar(7).at(1)->setStatus(QOR_BookData::Status::Hidden);
    player.push(handbook::msg::Collected, Kind::Partner, std::vector{kStarsong, kAeonwing});
    player.open(FunctionType::HandBook);
    player.expectText("Starsong");
    player.expectNoText("Aeonwing");
}

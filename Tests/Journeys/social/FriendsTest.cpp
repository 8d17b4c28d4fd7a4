/*
 * Plays through the friends window as a user would: a Pilot taps callbacks by name and reads the
 * texts on screen, while a sandbox server answers and records the requests it gets. Tests that
 * need a particular answer queue it with replyNext before the tap, or send a message unasked with
 * push and then settle so that the client has handled it. Rivals are picked by their index in the
 * sandbox's roster, and their names serve to find the rows. Each test builds its own Pilot, so
 * friends, energy and counts start afresh, and the numbers expected later in a test build on its
 * earlier steps.
 */
#include "Sandbox/features/social/Friends.h"

#include "Engine/ui/TableView.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/partners/formation/QOR_FormationLayerMain.h"
#include "Game/shell/home/QOR_LayerHome.h"
#include "Game/social/friends/QOR_FriendLayerMain.h"
#include "Game/social/friends/QOR_FunctionFriend.h"
#include "Sandbox/features/family/Guilds.h"
#include "Sandbox/world/Rivals.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using namespace friends;
using Page = QOR_FriendLayerMain::FriendLayerPage;

// The index goes straight into the roster and is not checked here, so it has to be one that the
// roster holds.
const sandbox::Rival& rival(std::size_t index)
{
    return sandbox::rivals()[index];
}

const std::string& nameOf(std::size_t index)
{
    return rival(index).side.name;
}

// The sandbox's friends of a veteran: 2 online with energy to draw and to give, 5 away with energy to draw, 9 online
// to give to, 14 away with nothing, 20 away with both. Its requests come from 30 and 31.
constexpr std::size_t kBoth = 2;
constexpr std::size_t kDrawOnly = 5;
constexpr std::size_t kGiveOnly = 9;
constexpr std::size_t kNothing = 14;
constexpr std::size_t kFirstAsker = 30;
constexpr std::size_t kSecondAsker = 31;

// Leaves room under the maximum of 120, so that drawn energy shows: with full energy the window
// turns a draw down before asking the server.
PilotOptions tired()
{
    return {.adjust = [](sandbox::Player& p) { p.role.energy.value = 40; }};
}

// The check is an EXPECT because ASSERT macros return without a value and cannot stand in a
// function that returns one. If opening fails, the test therefore still goes on to look for the
// window.
QOR_FriendLayerMain& openFriends(Pilot& player)
{
    EXPECT_TRUE(player.open(FunctionType::Friend));
    return player.window<QOR_FriendLayerMain>();
}

/// The rivals whose names the page shows, from the top.
std::vector<std::size_t> shownInOrder(Pilot& player, std::initializer_list<std::size_t> among)
{
    // The order comes from the texts and not from the candidates, which is what lets a test
    // compare it with the page's sorting. A rival outside the candidates is passed over silently,
    // and a name that is shown twice is listed twice, so a repeated row would fail an ElementsAre
    // check.
    std::vector<std::size_t> shown;
    for (const std::string& text : player.texts()) {
        for (const std::size_t index : among) {
            if (text == nameOf(index))
                shown.push_back(index);
        }
    }
    return shown;
}

} // namespace

TEST(Friends, ShowsEveryPageAndAsksForTheListOnClosing)
{
    Pilot player(Start::Veteran, tired());
    auto& window = openFriends(player);
    player.expectText(nameOf(kBoth));
    player.expectText("5/100");
    player.shot("friends_list");

    player.tapText("Energy");
    EXPECT_EQ(window.currentPage(), Page::Energy);
    player.expectText("3h ago");
    // This friend has nothing to draw and nothing to give, so the energy page leaves the row out
    // although the friend list has it.
    EXPECT_FALSE(player.sees(nameOf(kNothing)));
    player.shot("friends_energy");
    player.tap("onFightClicked");
    player.shot("friends_fights");
    player.tap("onAddListClicked");
    // Opening the page is enough to ask for strangers, and it asks once.
    EXPECT_EQ(player.sandbox().requests(msg::Strangers).size(), 1u);
    player.shot("friends_explore");
    player.tap("onMessageClicked");
    player.expectText(nameOf(kFirstAsker));
    player.expectText("30m ago");
    player.shot("friends_requests");

    // The list has been asked for before this point, so the check compares with a count taken just
    // before closing instead of expecting a fixed number.
    const auto listsBefore = player.sandbox().requests(msg::List).size();
    player.tap("onCloseClicked");
    player.window<QOR_LayerHome>();
    EXPECT_EQ(player.sandbox().requests(msg::List).size(), listsBefore + 1);
}

TEST(Friends, EachPageListsInItsOwnOrder)
{
    constexpr std::size_t kAwayWithBoth = 20;
    // Braces with auto make an initializer_list, which shownInOrder takes as it is. Its values
    // live as long as this variable, so it can be used for all the pages below.
    const auto all = {kBoth, kDrawOnly, kGiveOnly, kNothing, kAwayWithBoth, kFirstAsker, kSecondAsker};
    Pilot player(Start::Veteran);
    openFriends(player);
    // An unread message first, then those online, then by level; the rivals' levels fall with their index.
    EXPECT_THAT(shownInOrder(player, all), testing::ElementsAre(kBoth, kGiveOnly, kDrawOnly, kNothing, kAwayWithBoth));

    // Energy to draw first, and of those, the ones to give to as well; nothing to draw or give, not at all.
    player.tapText("Energy");
    // Friends 2 and 20 can be drawn from and given to, 5 can only be drawn from and 9 only given
    // to, hence 2, 20, 5, 9. Friend 14 has neither and is absent.
    EXPECT_THAT(shownInOrder(player, all), testing::ElementsAre(kBoth, kAwayWithBoth, kDrawOnly, kGiveOnly));

    player.tap("onFightClicked");
    // The outcome has to be set before the challenge is tapped, because that tap starts the fight.
    player.decideNextFight(true);
    player.tap("onChanllengeClicked", {.row = nameOf(kNothing)});
    player.finishBattle();
    player.tap("onOkClicked");
    // The fight's reply sorts the page as the friend list; opened again, the page puts those fought first.
    EXPECT_EQ(shownInOrder(player, all).front(), kBoth);
    // Going to another page and back makes the fight page sort afresh; staying on it would keep
    // the order that the reply left.
    player.tap("onFriendClicked");
    player.tap("onFightClicked");
    EXPECT_EQ(shownInOrder(player, all).front(), kNothing);

    // The greatest power on top.
    player.tap("onMessageClicked");
    EXPECT_THAT(shownInOrder(player, all), testing::ElementsAre(kFirstAsker, kSecondAsker));
}

TEST(Friends, EnergyIsDrawnAndGivenAndThePageFollows)
{
    Pilot player(Start::Veteran, tired());
    openFriends(player);
    player.tapText("Energy");

    // One draw brings 5 energy, so 40 becomes 45, and the row's draw button can no longer be
    // tapped.
    player.tap("onDrawEnergyClicked", {.row = nameOf(kDrawOnly)});
    player.expectText("Energy drawn!");
    player.expectText("45/120");
    EXPECT_FALSE(player.canTap("onDrawEnergyClicked", {.row = nameOf(kDrawOnly)}));
    player.expectText("4");

    // Giving rebuilds the page: a friend with nothing left to draw or give leaves it.
    player.tap("onGivenEnergyClicked", {.row = nameOf(kGiveOnly)});
    player.expectText("Energy sent!");
    EXPECT_FALSE(player.sees(nameOf(kGiveOnly)));
    // The friend sends energy back a little later.
    player.wait(5);
    EXPECT_TRUE(player.canTap("onDrawEnergyClicked", {.row = nameOf(kGiveOnly)}));
    player.shot("friends_energy_returned");

    player.tap("onOnekeyGivenClicked");
    player.expectText("Energy sent!");
    EXPECT_FALSE(player.canTap("onGivenEnergyClicked", {.row = nameOf(kBoth)}));

    // The refusal names no friend, as its list is empty. So the friend stays open to a draw, the
    // energy stays at 45, and the draw of everything below can still take this one.
    player.sandbox().replyNext(msg::Draw, msg::DrawReply, DrawResult::Refused, u16{0});
    player.tap("onDrawEnergyClicked", {.row = nameOf(kBoth)});
    player.expectText("That energy cannot be drawn now.");
    player.expectText("45/120");
    // Three friends are left to draw from: 2, whose draw was refused, 20, and 9, who sent energy
    // back. Three times 5 lifts 45 to 60, and the 4 seen after the first draw falls to 1.
    player.tap("onOnkeyDrawClicked");
    player.expectText("Energy drawn!");
    player.expectText("60/120");
    player.expectText("1");
}

TEST(Friends, DrawsAreRefusedBeforeAskingWhenNothingCanCome)
{
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) { p.role.energy.value = p.role.energy.maximum; }});
    openFriends(player);
    player.tapText("Energy");
    player.tap("onOnkeyDrawClicked");
    player.expectText("Your energy is full.");
    // The client turns the draw down by itself, so no request may reach the server.
    EXPECT_TRUE(player.sandbox().requests(msg::DrawAll).empty());

    // Marks all three friends with energy to draw, 2, 5 and 20, as drawn. The role's energy is
    // still full at the next tap, so the message expected there also shows that having nothing to
    // draw is reported ahead of full energy.
    player.sandbox().push(msg::DrawReply, DrawResult::Drawn, std::vector{rival(kBoth).id, rival(kDrawOnly).id}, u8{0});
    player.sandbox().push(msg::DrawReply, DrawResult::Drawn, std::vector{rival(20).id}, u8{0});
    player.settle();
    player.tap("onOnkeyDrawClicked");
    player.expectText("No friend has sent you energy.");
}

TEST(Friends, AFriendlyFightIsReplayedAndLeadsBack)
{
    Pilot player(Start::Veteran);
    auto& window = openFriends(player);
    player.tap("onFightClicked");
    // The header's visibility and the list's offset are noted before the fight, because the battle
    // takes over the scene and both must be as they were once it is left.
    const bool header = QOR_SceneMain::getCurrentInstance()->getRoleHeader()->isVisible();
    const engine::Vec2 offset = player.find<engine::TableView>()->offset();
    player.decideNextFight(true);
    // Held as a copy, so that the badges from before the fight can still be compared after the
    // server has added the reward.
    const sandbox::Role before = player.sandbox().role();
    player.tap("onChanllengeClicked", {.row = nameOf(kGiveOnly)});
    player.finishBattle();
    EXPECT_EQ(player.sandbox().role().badge, before.badge + 20) << "the badges that the result shows";
    player.shot("friends_fight_won");
    player.tap("onOkClicked");
    // Comparing addresses shows that the battle leads back to the same window object and not to a
    // new one, which is also why the page and the offset can be kept.
    EXPECT_EQ(&player.window<QOR_FriendLayerMain>(), &window);
    EXPECT_EQ(window.currentPage(), Page::Challenge);
    player.expectText("2");
    EXPECT_FALSE(player.canTap("onChanllengeClicked", {.row = nameOf(kGiveOnly)}));
    EXPECT_EQ(QOR_SceneMain::getCurrentInstance()->getRoleHeader()->isVisible(), header);
    EXPECT_EQ(player.find<engine::TableView>()->offset(), offset);
    player.shot("friends_after_fight");

    // A refused fight shows nothing and changes nothing.
    player.sandbox().replyNext(msg::Challenge, msg::ChallengeReply, u8{2});
    player.tap("onChanllengeClicked", {.row = nameOf(kBoth)});
    // The refused friend can still be challenged, unlike the one fought above, whose button is
    // blocked after the fight.
    EXPECT_TRUE(player.canTap("onChanllengeClicked", {.row = nameOf(kBoth)}));
}

TEST(Friends, StrangersAreAskedAndFoundByName)
{
    Pilot player(Start::Veteran);
    openFriends(player);
    player.tap("onAddListClicked");
    // The rivals with an even id say yes a moment after they are asked.
    const std::string& first = nameOf(1);
    ASSERT_TRUE(player.sees(first));
    player.tap("onAddClicked", {.row = first});
    player.expectText("Friend request sent.");
    EXPECT_FALSE(player.canTap("onAddClicked", {.row = first}));

    // Fetches another set of strangers, which is the second request for them, and the one already
    // asked is not in it.
    player.tap("onChangeStrangerClicked");
    EXPECT_EQ(player.sandbox().requests(msg::Strangers).size(), 2u);
    EXPECT_FALSE(player.sees(first));
    player.tap("onOnekeyAddClicked");
    player.expectText("Friend request sent.");
    // The tap before this one asked everybody in the set, so nobody is left for a second round.
    player.tap("onOnekeyAddClicked");
    player.expectText("There is nobody left to ask.");

    // The search field is still empty, and the window answers with a hint instead of a search.
    player.tap("onSearchClicked");
    player.expectText("Type a name to look for.");
    player.fill(0, "zzz");
    player.tap("onSearchClicked");
    player.expectText("Nobody was found.");
    // Part of a name is enough: "wick" finds "Ashwick". The row may lie outside the view, hence
    // the scrolling.
    player.fill(0, "wick");
    player.tap("onSearchClicked");
    player.scrollTo("Ashwick");
    player.shot("friends_search");

    // Those who say yes do so after a delay, so without this wait the friend list would still be
    // short of them.
    player.wait(5);
    player.tap("onFriendClicked");
    EXPECT_TRUE(player.scrollTo(first));
    // The first and two of the four asked all at once.
    EXPECT_EQ(findFunction<QOR_FunctionFriend>()->getFriends().size(), 8u);

    player.sandbox().replyNext(msg::Add, msg::AddReply, AddResult::TheirRequestsFull);
    player.tap("onAddListClicked");
    player.tap("onAddClicked");
    player.expectText("That player has too many requests waiting.");
}

TEST(Friends, RequestsAreAgreedToAndRefused)
{
    Pilot player(Start::Veteran);
    openFriends(player);
    player.tap("onMessageClicked");
    player.tap("onAgreeClicked", {.row = nameOf(kFirstAsker)});
    EXPECT_FALSE(player.sees(nameOf(kFirstAsker)));
    player.tap("onRefuseClicked", {.row = nameOf(kSecondAsker)});
    EXPECT_FALSE(player.sees(nameOf(kSecondAsker)));
    // Both requests leave the client's own list as well as the page, whether agreed to or refused.
    EXPECT_TRUE(findFunction<QOR_FunctionFriend>()->getRequests().empty());

    player.tap("onFriendClicked");
    player.expectText(nameOf(kFirstAsker));
    // Agreeing adds one to the five friends, while refusing adds none.
    player.expectText("6/100");

    // A request that arrives while the window is open has to appear on the page. The record is
    // built field by field in the order in which the client reads it, so the types here matter as
    // much as the values.
    player.sandbox().push(msg::NewRequests, std::vector{sandbox::Writer().put(rival(40).id, u32{0}, u8{1}, u8{33},
                                                                              u8{0}, "Latecomer", u64{12}, u32{0})});
    player.settle();
    player.tap("onMessageClicked");
    player.expectText("Latecomer");
    player.sandbox().replyNext(msg::Agree, msg::AgreeReply, AgreeResult::Gone);
    player.tap("onAgreeClicked");
    player.expectText("That request is no longer there.");
}

TEST(Friends, AFriendIsRemovedAfterAskingAndTheEnergyPageIsRebuilt)
{
    Pilot player(Start::Veteran, tired());
    openFriends(player);
    player.tap("onDelClicked", {.row = nameOf(kNothing)});
    player.shot("friends_remove");
    // Cancelling must leave the count at 5; the removal happens only once the question is answered
    // with OK.
    player.tapText("Cancel");
    player.expectText("5/100");
    player.tap("onDelClicked", {.row = nameOf(kNothing)});
    player.tapText("OK");
    player.expectText("4/100");
    EXPECT_FALSE(player.sees(nameOf(kNothing)));

    player.tapText("Energy");
    ASSERT_TRUE(player.sees(nameOf(kBoth)));
    // The friend is taken out of the server's state as well as announced as removed. With the push
    // alone, the server would still hold a friend that the client has dropped, and a later list
    // would bring it back.
    player.sandbox().adjust([](sandbox::Player& p) {
        std::erase_if(p.state<sandbox::Friends>().friends,
                      [](const auto& entry) { return entry.roleId == rival(kBoth).id; });
    });
    player.sandbox().push(msg::Removed, u8{1}, rival(kBoth).id);
    player.settle();
    EXPECT_FALSE(player.sees(nameOf(kBoth)));
    player.tap("onFriendClicked");
    player.expectText("3/100");
}

TEST(Friends, AFaceLeadsToThatFriendsTeam)
{
    Pilot player(Start::Veteran);
    openFriends(player);
    player.tap("onRoleIconClicked", {.row = nameOf(kGiveOnly)});
    player.window<QOR_FormationLayerMain>();
    // The last request must carry the id of the friend whose face was tapped, followed by a zero
    // u16; this ties the window that opened to the right row.
    EXPECT_EQ(player.sandbox().requests(10442).back(), sandbox::encode(rival(kGiveOnly).id, u16{0}));
    player.shot("friends_lineup");
}

TEST(Friends, TheListKeepsItsStateWhereTheServerSaysNothingNew)
{
    Pilot player(Start::Veteran);
    auto& server = player.sandbox();
    QOR_FunctionFriend& friends = *findFunction<QOR_FunctionFriend>();
    // The friends are already there without the window having been opened, so the pushes below
    // work on a filled list.
    ASSERT_EQ(friends.getFriends().size(), 5u);

    // A failed list keeps the friends and still gives the counts.
    server.push(msg::ListReply, u8{0}, u16{0}, u8{1}, u8{9}, u8{2});
    // A refused draw still marks what it names, and leaves the draws left alone.
    server.push(msg::DrawReply, DrawResult::NoDrawsLeft, std::vector{rival(kBoth).id});
    server.push(msg::Renamed, u32{0}, "Nobody");
    server.push(msg::Renamed, rival(kGiveOnly).id, "Renamed");
    // A time of zero stands for being online, and so turns this friend, who was away, into one who
    // is.
    server.push(msg::Online, rival(kNothing).id, u32{0});
    player.settle();
    EXPECT_EQ(friends.getFriends().size(), 5u);
    EXPECT_EQ(
        std::tuple(friends.getLeftDrawEnergyTimes(), friends.getAllDrawEnergyTimes(), friends.getLeftChanllengeTimes()),
        std::tuple(u8{1}, u8{9}, u8{2}));
    const QOR_FriendData& both = *friends.getFriendByID(rival(kBoth).id);
    // Only the draw is done. What can be given to this friend is untouched by the refused draw.
    EXPECT_EQ(std::pair(both.getDrawEnergy(), both.getGivenEnergy()), std::pair(kDone, u8{0}));
    EXPECT_EQ(friends.getFriendByID(rival(kGiveOnly).id)->getRoleName(), "Renamed");
    EXPECT_TRUE(friends.getFriendByID(rival(kNothing).id)->isOnline());

    // A single request elsewhere marks no stranger; a request from the list marks exactly its own.
    ASSERT_TRUE(player.open(FunctionType::Friend));
    player.tap("onAddListClicked");
    // Sent through the function itself and not through a row. The first stranger shown must stay
    // ready to be asked, while the id is still remembered as asked.
    friends.send_friend_add(rival(0).id);
    player.settle();
    EXPECT_EQ(friends.getExplored().front()->getAddStatus(), kReady);
    EXPECT_TRUE(friends.isAlreadySendAdd(rival(0).id));

    // A new friend that is one already comes in twice.
    server.push(msg::Added, u8{1},
                sandbox::Writer().put(rival(kBoth).id, u8{1}, u8{60}, u8{0}, "Twice", u64{1}, u32{0}, "", u32{0},
                                      u32{0}, u32{0}, u16{0}, u8{0}, u8{0}, u32{0}, u32{0}, u32{0}, u32{0}, u32{0},
                                      u8{0}));
    player.settle();
    // Friends are appended without a look for the same id, so 5 become 6.
    EXPECT_EQ(friends.getFriends().size(), 6u);
}

TEST(Friends, AGuildMateIsAskedFromTheMemberList)
{
    // The player has to be seated in a guild first, since the member list to ask from belongs to
    // one.
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) { sandbox::seatAsMember(p); }});
    ASSERT_TRUE(player.open(FunctionType::Family));
    player.tap("onMemberClicked");
    player.tap("onAddFriendClicked");
    player.expectText("Friend request sent.");
    EXPECT_EQ(player.sandbox().requests(msg::Add).size(), 1u);
}

TEST(Friends, ARankedPlayerIsAskedFromTheRankings)
{
    Pilot player(Start::Veteran);
    ASSERT_TRUE(player.open(FunctionType::Ranking));
    player.tap("onAddFriendClicked", {.row = nameOf(0)});
    player.expectText("Friend request sent.");
    // A list goes over the wire as a u16 count and then its entries, so a single request is a list
    // of one id.
    EXPECT_EQ(player.sandbox().requests(msg::Add).back(), sandbox::encode(u16{1}, rival(0).id));
    EXPECT_TRUE(findFunction<QOR_FunctionFriend>()->isAlreadySendAdd(rival(0).id));
}

/*
 * Plays the family screens as a user would, by taps and typed text, and checks what is shown, what
 * the client's own data holds and what was requested. Each test starts its own Pilot, with options
 * that settle the player's place in a guild before the first window opens. Taps go from the client
 * to the sandbox, which answers, can be told to give a chosen answer next, or changes its state by
 * itself to act as another player. After such a change settle() has to run before the client is
 * checked. The client's side is read through family(), the other side through sandbox().
 */
#include "Engine/gfx/Sprite.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/dialogs/QOR_LayerFunctionRule.h"
#include "Game/core/dialogs/QOR_ShowLoadingWindow.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/window/QOR_LayerUnTouchable.h"
#include "Game/family/board/QOR_FamilyLayerLog.h"
#include "Game/family/create/QOR_LayerFamilyCreate.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/family/home/QOR_LayerFamilyMain.h"
#include "Game/family/join/QOR_LayerFamilyJoin.h"
#include "Game/family/join/QOR_LayerFamilyList.h"
#include "Game/family/members/QOR_LayerFamilyMemberList.h"
#include "Game/family/members/QOR_NodeFamilyManage.h"
#include "Game/shell/home/QOR_LayerHome.h"
#include "Game/social/chat/QOR_ChatDataCenter.h"
#include "Game/social/chat/QOR_LayerChatMain.h"
#include "Sandbox/features/family/Guilds.h"
#include "Tests/Support/pilot/Pilot.h"
#include "Tests/Support/stage/Screen.h"

#include <gmock/gmock.h>

namespace {

using namespace guild;

// The pointer is dereferenced without a check, so this needs a started game: each call comes after
// a Pilot has been constructed. The object is looked up anew on each call and not kept between
// tests.
QOR_FunctionFamily& family()
{
    return *findFunction<QOR_FunctionFamily>();
}

/// Once the toasts have gone.
void picture(Pilot& player, std::string_view name)
{
    player.wait(3);
    player.shot(name);
}

// The adjustment has reached the client by the time the Pilot is constructed: the first test to
// use it finds isJoinedFamily() false before any window is opened.
PilotOptions inNoGuild()
{
    return {.adjust = [](sandbox::Player& player) { sandbox::leaveAllGuilds(player); }};
}

/// Taps the notice, empties it and types the text.
void writeNotice(Pilot& player, std::string_view text)
{
    player.tap("onChangeNoticeClicked");
    // The count comes from the stored notice, not from the field, which may still hold a text that
    // was refused. The extra 100 covers that: after the refused notice of 81 letters, even an
    // empty stored notice gives 100 presses. The size is read once, at the start of the loop.
    for (std::size_t left = family().getFamilyInfo().getNotice().size() + 100; left > 0; --left)
        player.press(engine::keyboard::Key::Backspace);
    player.type(text);
}

/// Opens the management of a member further down the list.
void manage(Pilot& player, const std::string& name)
{
    // The row has to be in view before its button is tapped. The rows share one callback name, so
    // the member's name picks the right button.
    player.scrollTo(name);
    player.tap("onSetTitleClicked", {.row = name});
    // The result is dropped; asking for the window makes sure that the management is open before
    // the caller taps in it.
    player.window<QOR_NodeFamilyManage>();
}

// Seats the player in another family than the default one: these tests meet "Moonlit Oaks" where
// the leader's tests meet "Ember Court".
PilotOptions asMember()
{
    return {.adjust = [](sandbox::Player& player) { sandbox::seatAsMember(player); }};
}

/// Whether a picture of `window` that lets nothing through lies over all of `node`.
bool hides(engine::Node& window, const engine::Node& node)
{
    // One sprite has to cover the whole area by itself. If the node is 100 wide and a sprite
    // covers 60 of it, the intersection is 60 wide, differs from the area and does not count; two
    // sprites that cover it only together do not count either.
    const engine::Rect area = node.worldBounds();
    for (engine::Node* each : screen::treeOf(window)) {
        if (engine::as<engine::Sprite>(each) && each->isShown() && each->opacity() == 255 &&
            each->worldBounds().intersection(area) == area)
            return true;
    }
    return false;
}

TEST(Family, WhatOpensOverTheHomeCoversTheMenusStripThatTheHomeHides)
{
    // The width stays at 640 while the height changes, so a window laid out for the shorter screen
    // would leave a strip open on the taller one. The trace puts the height into each failure
    // message.
    for (const float height : {960.0f, 1136.0f}) {
        SCOPED_TRACE(height);
        Pilot player(Start::Veteran, {.screen = {640, height}});
        ASSERT_TRUE(player.open(FunctionType::Family));
        player.window<QOR_LayerFamilyMain>();

        // The rules dim all of the screen, and the doors below them take no tap.
        player.tap("onRuleClick");
        player.window<QOR_LayerFunctionRule>();
        // The assertion guards the dereference below: a missing layer ends the test here. The
        // layer must span the screen exactly, from the origin to 640 by the height of this round.
        ASSERT_TRUE(player.find<QOR_LayerUnTouchable>());
        EXPECT_EQ(player.find<QOR_LayerUnTouchable>()->worldBounds(), engine::Rect({}, {640, height}));
        EXPECT_FALSE(player.canTap("onMemberClicked"));
        player.shot(fmt::format("family_rules_{}", height));
        player.tap("onCloseClick");

        // The chat hides the doors rather than showing half of them below its input.
        player.tap("onChatClicked");
        auto& chat = player.window<QOR_LayerChatMain>();
        // An empty list would make front() invalid, so the test stops here if no door carries that
        // label.
        ASSERT_FALSE(screen::nodesShowing("Members").empty());
        EXPECT_TRUE(hides(chat, *screen::nodesShowing("Members").front()));
        player.shot(fmt::format("family_chat_{}", height));
        player.tap("onCloseClick");
        // Closing the chat must give the doors back, which also shows that canTap() was not false
        // for some lasting reason.
        EXPECT_TRUE(player.canTap("onMemberClicked"));
    }
}

TEST(Family, APlayerInNoGuildPagesSearchesAppliesAndIsTakenIn)
{
    Pilot player(Start::Veteran, inNoGuild());
    EXPECT_FALSE(QOR_FunctionManager::getInstance()->isJoinedFamily());
    player.open(FunctionType::Family);
    auto& join = player.window<QOR_LayerFamilyJoin>();
    player.expectText("Ember Court");
    picture(player, "family_join");
    EXPECT_FALSE(player.canTap("onPrevPageClicked"));

    player.tap("onNextPageClicked");
    player.expectText("Stone Harbour");
    // Only the latest list request is compared, so earlier ones do not matter. It has to be read
    // before the next tap on a page button sends another.
    EXPECT_EQ(player.sandbox().requests(msg::GetList).back(), (sandbox::Bytes{0, 10, 0, 10}));
    picture(player, "family_join_page_2");
    player.tap("onPrevPageClicked");
    player.expectText("Ember Court");

    // The search matches a part of the name and ignores case: "oak" finds "Moonlit Oaks". That
    // "Ember Court" is gone shows that the results replace the page and are not added to it.
    player.fill(0, "oak");
    player.tap("onSearchClicked");
    player.expectText("Moonlit Oaks");
    player.expectNoText("Ember Court");
    picture(player, "family_join_search");
    // Back to the page from before the search.
    player.tap("onNextPageClicked");
    player.expectText("Ember Court");

    player.tap("onApplyClicked", {.row = "River Foxes"});
    player.expectText("Your application has been sent.");
    // The id of River Foxes, 104, goes out as four bytes with the highest first. The same 104 is
    // accepted further down, so both places must change together.
    EXPECT_EQ(player.sandbox().requests(msg::RequestJoin).back(), (sandbox::Bytes{0, 0, 0, 104}));
    // Once the application is sent, the row's button closes, so the same family cannot be asked
    // twice.
    EXPECT_FALSE(player.canTap("onApplyClicked", {.row = "River Foxes"}));
    // A full family takes no applications.
    EXPECT_FALSE(player.canTap("onApplyClicked", {.row = "Salt Crowns"}));
    picture(player, "family_join_applied");

    // The acceptance comes while the player is about to found a family instead.
    player.tap("onCreateFamilyClicked");
    player.window<QOR_LayerFamilyCreate>();
    // The change is made on the sandbox's side, with no tap by the player. settle() then lets the
    // client take it in, which must close both the founding window and the join window and open
    // the family's home.
    player.sandbox().adjust([](sandbox::Player& role) { sandbox::acceptApplication(role, 104); });
    player.settle();
    player.window<QOR_LayerFamilyMain>();
    EXPECT_EQ(player.find<QOR_LayerFamilyCreate>(), nullptr);
    EXPECT_EQ(player.find<QOR_LayerFamilyJoin>(), nullptr);
    EXPECT_NE(&join, nullptr);
    player.expectText("River Foxes");
    EXPECT_TRUE(QOR_FunctionManager::getInstance()->isJoinedFamily());
}

TEST(Family, FoundingAFamilyChecksTheNameAndOpensItsHome)
{
    Pilot player(Start::Veteran, inNoGuild());
    player.open(FunctionType::Family);
    player.tap("onCreateFamilyClicked");
    auto& create = player.window<QOR_LayerFamilyCreate>();
    picture(player, "family_create");

    // Each refusal leaves the window open and fill() replaces the text, so the rows can follow one
    // another. No wait is needed between them: the five texts differ, so an older toast cannot
    // pass for the expected one. The last name has 25 characters and is refused; "Wild Geese" with
    // 10 is accepted later.
    const struct {
        const char* name;
        const char* refusal;
    } kRefused[] = {{"", "Give the family a name."},
                    {"Q", "That name is too short."},
                    {"moron gang", "That name holds a word that is not allowed."},
                    {"Ember Court", "That name is taken."},
                    {"The Very Long Family Name", "That name is too long."}};
    for (const auto& [name, refusal] : kRefused) {
        SCOPED_TRACE(name);
        player.fill(0, name);
        player.tap("onCreateClicked");
        player.expectText(refusal);
    }

    player.fill(0, "Wild Geese");
    // An emblem is chosen before any tap, and its id is not 0. The taps go to the second, the
    // first and the second again, so that `chosen` is the emblem in force when the request is sent
    // and compared.
    const int first = create.getChosenIcon();
    player.tap("onIconClick", {.nth = 1});
    const int chosen = create.getChosenIcon();
    player.tap("onIconClick", {.nth = 0});
    EXPECT_NE(create.getChosenIcon(), chosen);
    EXPECT_NE(first, 0);
    player.tap("onIconClick", {.nth = 1});
    player.wait(3);
    picture(player, "family_create_filled");
    // Reads the balance kept by the sandbox, not the figure the client shows. It is a lambda
    // because it is needed twice, before and after the founding.
    const auto gold = [&] {
        return player.sandbox().inspect([](sandbox::Player& role) { return role.balance(sandbox::Currency::Gold); });
    };
    const auto goldBefore = gold();
    player.tap("onCreateClicked");
    // Each text is preceded by its length in two bytes, highest first: 0, 10 for the ten
    // characters of "Wild Geese" and 0, 22 for the welcome notice. The emblem's id goes in
    // between. The notice was never typed here, so the client supplies it. A change to either text
    // needs its length changed as well.
    sandbox::Bytes founding{0, 10};
    for (const char c : std::string_view("Wild Geese"))
        founding.push_back(sandbox::u8(c));
    founding.insert(founding.end(), {1, 0, 0, 0, sandbox::u8(chosen), 0, 22});
    for (const char c : std::string_view("Welcome to our family!"))
        founding.push_back(sandbox::u8(c));
    EXPECT_EQ(player.sandbox().requests(msg::Create).back(), founding);
    player.window<QOR_LayerFamilyMain>();
    EXPECT_EQ(player.find<QOR_LayerFamilyCreate>(), nullptr);
    player.expectText("Wild Geese");
    EXPECT_EQ(family().getFamilyInfo().getIconID(), u32(chosen));
    EXPECT_EQ(family().getFamilyInfo().getNotice(), "Welcome to our family!");
    // Only a drop is checked, so the price of founding may change without breaking the test.
    EXPECT_LT(gold(), goldBefore);
    picture(player, "family_home_founded");
}

TEST(Family, TheLeaderEditsTheNoticeAndReadsTheBoardsAndTheLog)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Family);
    player.window<QOR_LayerFamilyMain>();
    player.expectText("Ember Court");
    picture(player, "family_home");

    // The order matters: the refused texts come first and the accepted one last, because the
    // stored notice is compared after the loop. The first has 81 letters, which is already too
    // long.
    const struct {
        std::string typed;
        const char* answer;
    } kNotices[] = {{std::string(81, 'a'), "The notice may not be longer than that."},
                    {"You stupid lot", "The notice holds a word that is not allowed."},
                    {"Fight the boss at eight!", "The notice has been changed."}};
    for (const auto& [typed, answer] : kNotices) {
        writeNotice(player, typed);
        player.tap("onSendNoitceClicked");
        player.expectText(answer);
        player.wait(3);
    }
    EXPECT_EQ(family().getFamilyInfo().getNotice(), "Fight the boss at eight!");
    // The field still holds the text just accepted, so sending it again must be refused as
    // unchanged.
    player.tap("onSendNoitceClicked");
    player.expectText("The notice is empty or unchanged.");

    player.wait(3);
    player.tap("onMenuBoardClicked");
    auto& board = player.window<QOR_FamilyLayerLog>();
    // The first page is open already, so its own tab takes no tap.
    EXPECT_FALSE(player.canTap("onPageClicked", {.tag = 1}));
    player.expectText("Bryn");
    // The table shows its first row lowest: the greatest giver, last in the list, stands on top.
    const auto& total = family().getBoardList(Board::Total);
    // back() needs a list that is not empty, so the test stops here otherwise.
    ASSERT_FALSE(total.empty());
    EXPECT_EQ(total.back()->getRoleName(), "Wanderer");
    picture(player, "family_board_total");
    player.tap("onPageClicked", {.tag = 2});
    // Tabs are tagged from 1 while pages count from 0, so tag 2 opens page 1.
    EXPECT_EQ(board.getPage(), 1);
    picture(player, "family_board_week");
    player.tap("onPageClicked", {.tag = 3});
    player.expectText("Bryn joined the family.");
    picture(player, "family_board_log");
    player.tap("onMenuClose");
    EXPECT_EQ(player.find<QOR_FamilyLayerLog>(), nullptr);

    player.tap("onOtherFamilyClicked");
    player.window<QOR_LayerFamilyList>();
    player.expectText("Iron Lanterns");
    // A player who has a family may look at the others but cannot apply to them.
    EXPECT_FALSE(player.canTap("onApplyClicked"));
    picture(player, "family_list");
}

TEST(Family, TheLeaderManagesTitlesRequestsAndStepsDown)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Family);
    player.tap("onMemberClicked");
    player.window<QOR_LayerFamilyMemberList>();
    picture(player, "family_members");

    // An assistant is there already: the leader may make a third administrator, not a second assistant.
    manage(player, "Hale");
    picture(player, "family_manage");
    EXPECT_FALSE(player.canTap("OnAssistClicked"));
    // An appointment is told once, by the list.
    player.tap("onAdminClicked");
    player.expectText("The new title has been given.");
    EXPECT_FALSE(player.sees("The member has been updated."));
    // Titles are numbers that grow as the rank falls: 0 leads, 1 assists, 2 administers, and 3 is
    // what the leader holds after stepping down. Hale is the third administrator, and so the
    // button is closed for Isla below.
    EXPECT_EQ(family().getFamilyInfo().countTitle(2), 3);
    manage(player, "Isla");
    EXPECT_FALSE(player.canTap("onAdminClicked"));
    // Bound by reference, so the check after the removal looks at the same list and not at an
    // earlier copy. It must hold something now, or finding it filled later would prove nothing.
    const auto& familyChat = *instance<QOR_ChatDataCenter>().getChatListByType(chat::Channel::Family);
    ASSERT_FALSE(familyChat.empty());
    player.tap("onKickClicked");
    player.expectText("Remove Isla from the family?");
    player.tapText("Remove");
    player.expectText("The member has been updated.");
    EXPECT_EQ(family().getFamilyInfo().getMemberData(7'000'008), nullptr);
    EXPECT_FALSE(familyChat.empty()) << "the one who removes stays, and so does the family's chat";

    // With the assistant demoted, another member may take the place.
    manage(player, "Bryn");
    player.tap("onOutgoingClicked");
    player.expectText("The member has been updated.");
    manage(player, "Eben");
    // Lets the toast of Bryn's demotion go. Without the wait, the check below that "The member has
    // been updated." is not seen would find that older toast.
    player.wait(3);
    player.tap("OnAssistClicked");
    player.expectText("The new title has been given.");
    EXPECT_FALSE(player.sees("The member has been updated."));
    // Eben now holds title 1. The end of the test relies on it, since the assistant is the one who
    // takes over when the leader steps down.
    EXPECT_EQ(family().getFamilyInfo().getMemberData(7'000'004)->getFamilyTitle(), 1);

    player.tap("onCloseClicked");
    player.tap("onRequestClicked");
    player.window<QOR_LayerFamilyMemberList>();
    player.expectText("Brindle");
    picture(player, "family_requests");
    player.tap("onAgreeClicked", {.row = "Brindle"});
    player.expectText("Done.");
    player.tap("onRefuseClicked", {.row = "Corvo"});
    player.expectNoText("Corvo");
    // Three requests were waiting: one accepted and one refused leave one.
    EXPECT_EQ(family().getRequestList().size(), 1u);
    EXPECT_NE(family().getFamilyInfo().getMemberData(7'000'900), nullptr);

    player.tap("onCloseClicked");
    player.tap("onMemberClicked");
    player.tap("onResignClicked");
    player.tapText("Step down");
    player.settle();
    EXPECT_EQ(family().getFamilyInfo().getSelfTitle(), 3);
    // Without the leader's title, the same list offers to leave the family.
    player.expectText("Leave");
    // The assistant leads now, and the list says so at once.
    EXPECT_EQ(family().getFamilyInfo().getMemberData(7'000'004)->getFamilyTitle(), 0);
    player.expectText("Leader");
}

TEST(Family, AMemberLeavesForTheHomeScreen)
{
    Pilot player(Start::Veteran, asMember());
    player.open(FunctionType::Family);
    player.expectText("Moonlit Oaks");
    player.tap("onMemberClicked");
    // The list is the one the leader uses, but a plain member gets no way into the management.
    EXPECT_FALSE(player.canTap("onSetTitleClicked"));
    picture(player, "family_members_as_member");
    player.tap("onExitClicked");
    picture(player, "family_leave_dialog");
    player.tapText("Leave");
    player.window<QOR_LayerHome>();
    EXPECT_FALSE(QOR_FunctionManager::getInstance()->isJoinedFamily());
}

TEST(Family, APushThatRemovesThePlayerIsShownWithoutHarm)
{
    Pilot player(Start::Veteran, asMember());
    player.open(FunctionType::Family);
    player.tap("onMemberClicked");
    // The player is removed while the member list is open and nothing was asked for, so the client
    // has to cope with losing the family under an open window.
    player.sandbox().adjust([](sandbox::Player& role) { sandbox::removeFromGuild(role); });
    player.settle();
    player.expectText("You are no longer in this family.");
    picture(player, "family_removed");
    player.tapText("Confirm");
    player.window<QOR_LayerHome>();
}

TEST(Family, ANewRequestToJoinShowsOnTheLeadersBadgeAtOnce)
{
    Pilot leader(Start::Veteran);
    leader.open(FunctionType::Family);
    leader.tap("onRequestClicked");
    leader.sandbox().adjust([](sandbox::Player& role) { sandbox::addJoinRequest(role, "Ember"); });
    leader.settle();
    // Three requests are there from the start, as the test of the leader's requests shows, and the
    // new one makes four. The window is already open, so the list has to grow without being opened
    // again.
    EXPECT_EQ(family().getRequestList().size(), 4u);
    leader.scrollTo("Ember");
    leader.expectText("Ember");
}

TEST(Family, EachRequestHasARefusalThatShowsItsText)
{
    Pilot player(Start::Veteran);
    // replyNext() fixes the answer to one coming request and must be called before the tap that
    // sends it. The codes belong to their message: 4 means too many administrators in reply to Up,
    // but something else in reply to Down.
    auto& server = player.sandbox();
    player.open(FunctionType::Family);

    server.replyNext(msg::ChangeNotice, msg::ChangeNoticeReply, u8{2});
    writeNotice(player, "New words");
    player.tap("onSendNoitceClicked");
    player.expectText("Your title does not allow that.");

    player.tap("onMemberClicked");
    server.replyNext(msg::Up, msg::UpReply, u8{4});
    manage(player, "Hale");
    player.tap("onAdminClicked");
    player.expectText("The family has three administrators already.");
    // A refused change leaves the management open, so it has to be closed before another member
    // can be managed. After an accepted change, as in the leader's test, no such tap is needed.
    player.tap("onCloseClicked");
    server.replyNext(msg::Down, msg::DownReply, u8{4});
    manage(player, "Bryn");
    player.tap("onOutgoingClicked");
    player.expectText("Only the leader may demote an assistant.");
    player.tap("onCloseClicked");
    server.replyNext(msg::Leave, msg::LeaveReply, u8{6});
    // Sent by a direct call and not by a tap, because the leader's list offers to step down where
    // others may leave.
    family().cs_family_leave();
    player.settle();
    player.expectText("The leader must step down before leaving.");

    player.tap("onCloseClicked");
    player.tap("onRequestClicked");
    server.replyNext(msg::AgreeJoin, msg::AgreeJoinReply, u8{3});
    player.tap("onAgreeClicked", {.row = "Brindle"});
    player.expectText("That player is in another family now.");
    server.replyNext(msg::RefuseJoin, msg::RefuseJoinReply, u8{2});
    player.tap("onRefuseClicked", {.row = "Corvo"});
    player.expectText("That request is no longer there.");
}

TEST(Family, AJoinWindowShowsTheRefusalsOfItsRequests)
{
    Pilot player(Start::Veteran, inNoGuild());
    auto& server = player.sandbox();
    player.open(FunctionType::Family);
    player.tap("onNextPageClicked");
    // The list has two pages, so the second tap asks for one past the end and gets a message in
    // place of rows.
    player.tap("onNextPageClicked");
    player.expectText("There are no more families to show.");

    player.fill(0, "nobody");
    player.tap("onSearchClicked");
    player.expectText("No family has that name.");

    // After a search this button leads back to the list from before it, where the row of Amber
    // Hollow is.
    player.tap("onNextPageClicked");
    server.replyNext(msg::RequestJoin, msg::RequestJoinReply, u8{7});
    player.tap("onApplyClicked", {.row = "Amber Hollow"});
    player.expectText("You left a family too recently to join another.");

    player.tap("onCreateFamilyClicked");
    server.replyNext(msg::Create, msg::CreateReply, u8{12});
    // The name must pass the client's own checks, or the request would not go out and the prepared
    // answer would stay unused.
    player.fill(0, "Night Owls");
    player.tap("onCreateClicked");
    player.expectText("That emblem cannot be chosen.");
}

TEST(Family, BattleNewsEndsTheWaitOfTheHome)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Family);
    player.window<QOR_LayerFamilyMain>();
    // The wait is started by hand here, so that its end can only come from the answer to the
    // request below.
    QOR_ResWindow::showLoading();
    QOR_FunctionFamily::cs_family_battle_info();
    player.settle();
    EXPECT_EQ(player.find<QOR_ShowLoadingWindow>(), nullptr);
}

} // namespace

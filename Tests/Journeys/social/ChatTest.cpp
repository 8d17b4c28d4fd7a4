/*
 * Plays the chat from the floating button to the server and back: sending, refusals, unread marks,
 * saved history and time labels. `push` delivers a message the player did not cause and is
 * followed by `settle` before anything is checked, while `replyNext` sets the answer to one coming
 * request and so precedes the action. `QOR_ChatDataCenter` keeps the messages and the unread
 * state, and the tests compare it with what the chat button, the friends window and the chat
 * window show.
 */
#include "Engine/loop/Rest.h"
#include "Engine/services/Files.h"
#include "Engine/ui/EditBox.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/partners/formation/QOR_FormationLayerMain.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/shell/home/QOR_LayerHome.h"
#include "Game/social/chat/QOR_ChatDataCenter.h"
#include "Game/social/chat/QOR_ChatNodeBoard.h"
#include "Game/social/chat/QOR_LayerChatMain.h"
#include "Game/social/chat/QOR_NodeChatEntrance.h"
#include "Game/social/chat/QOR_NodeChatTime.h"
#include "Game/social/friends/QOR_FriendLayerMain.h"
#include "Game/social/friends/QOR_FriendNodeList.h"
#include "Game/social/friends/QOR_FunctionFriend.h"
#include "Sandbox/features/family/Guilds.h"
#include "Sandbox/features/social/Friends.h"
#include "Sandbox/world/Rivals.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

namespace msg = chat::msg;
using chat::PrivateResult;
using chat::TalkResult;

const sandbox::Rival& rival(std::size_t index)
{
    return sandbox::rivals()[index];
}

// Of the sandbox: a veteran's first friend, who wrote while the player was away, and who talks in the world.
constexpr std::size_t kPenFriend = 2;
constexpr std::size_t kTalker = 3;

QOR_LayerChatMain& openChat(Pilot& player)
{
    player.tap(player.window<QOR_NodeChatEntrance>());
    return player.window<QOR_LayerChatMain>();
}

// The tap comes first so that the typed text goes into the edit box. Whether the line was sent is
// left to the caller, because several tests use this for lines that are refused.
void say(Pilot& player, std::string_view text)
{
    player.tap(*player.find<engine::EditBox>());
    player.type(text);
    player.tap("onCommitClicked");
}

// The values are written one after the other, so their order and types are the message layout the
// client reads. That is why the flag is turned into a `u8` and the time is taken as a `u64`.
sandbox::Writer line(chat::Channel channel, const sandbox::Rival& from, std::string_view text, u64 time)
{
    return sandbox::Writer().put(channel, from.side.name, text, from.title, time, from.id, u8{0}, "", u8{from.male},
                                 from.head);
}

} // namespace

TEST(Chat, TheWorldTalksBackAndOwnMessagesComeFromThePush)
{
    Pilot player(Start::Veteran);
    auto& window = openChat(player);
    EXPECT_EQ(window.currentChannel(), chat::Channel::World);
    player.expectText("Level your partners first.");
    player.expectText("07:00");
    player.shot("chat_world");

    say(player, "Hello all");
    EXPECT_EQ(player.sandbox().requests(msg::Talk).back(), sandbox::encode(u8{1}, std::string("Hello all")));
    player.expectText("Hello all");
    EXPECT_TRUE(player.find<engine::EditBox>()->text().empty());
    player.wait(4);
    player.expectText("Well said, Wanderer!");
    player.shot("chat_world_answered");

    // The box is empty after the last line was accepted, so committing now meets the check for
    // empty text.
    player.tap("onCommitClicked");
    player.expectText("Type something first.");
    // What is typed passes the word filter, and is sent masked.
    say(player, "you stupid boar");
    player.expectText("Some words were hidden.");
    // The six letters of "stupid" become six asterisks, and the words around it stay as typed.
    EXPECT_EQ(player.sandbox().requests(msg::Talk).back(), sandbox::encode(u8{1}, std::string("you ****** boar")));

    // Set before the line is said, as the request goes out on commit. It holds for this one
    // answer.
    player.sandbox().replyNext(msg::Talk, msg::TalkReply, TalkResult::Gagged);
    say(player, "Again");
    player.expectText("You may not chat for now.");
    // A refused line stays in the box, whereas the accepted one above was cleared from it.
    EXPECT_EQ(player.find<engine::EditBox>()->text(), "Again");
}

TEST(Chat, TheWorldIsClosedBelowTheGateAndTheFamilyWithoutOne)
{
    Pilot player(Start::NewPlayer);
    openChat(player);
    say(player, "Hi");
    player.expectText("VIP 1");
    // The refusal comes before anything is sent, so the server has seen no request at all.
    EXPECT_TRUE(player.sandbox().requests(msg::Talk).empty());

    player.tapText("Family");
    say(player, "Anyone home?");
    player.expectText("Join a family to use its channel.");
    player.shot("chat_family");
}

TEST(Chat, AFriendsRowLeadsToThePrivateTalkThatWaitedAndTheMarksClearTogether)
{
    Pilot player(Start::Veteran);
    const std::string& name = rival(kPenFriend).side.name;
    // The offline message lights the chat button and the friends' entrance.
    EXPECT_TRUE(QOR_ChatDataCenter::hasUnreadPrivateMsg());
    EXPECT_EQ(player.window<QOR_NodeChatEntrance>().animator()->playing(), "active");

    ASSERT_TRUE(player.open(FunctionType::Friend));
    player.tap("onChatClicked", {.row = name});
    // Coming from a friend's row, the window opens on the private channel with that friend's talk.
    // Showing it counts as reading it, which clears the mark.
    auto& chat = player.window<QOR_LayerChatMain>();
    EXPECT_EQ(chat.currentChannel(), chat::Channel::Private);
    player.expectText("Thanks for the energy!");
    player.expectText("From " + name);
    EXPECT_FALSE(QOR_ChatDataCenter::hasUnreadPrivateMsg());

    say(player, "See you");
    // A private line is sent with the receiver's id in front of the text, where a world line has a
    // single byte.
    EXPECT_EQ(player.sandbox().requests(msg::TalkPrivate).back(),
              sandbox::encode(rival(kPenFriend).id, std::string("See you")));
    player.expectText("To " + name);
    player.wait(4);
    player.expectText("Got it: See you");
    player.shot("chat_private");

    player.sandbox().replyNext(msg::TalkPrivate, msg::TalkPrivateReply, PrivateResult::NotOnline);
    say(player, "Hello?");
    player.expectText("That player is not online.");

    // The friends window lies under the chat; only the chat, which asked, shows the lineup.
    player.tap("onClickRole", {.row = "Got it: See you"});
    player.window<QOR_FormationLayerMain>();
    // Had both windows answered the lineup reply, there would be two layers here.
    EXPECT_EQ(player.findAll<QOR_FormationLayerMain>().size(), 1u);
}

// The name holds printf-style marks, which would be altered or filled in if it were ever used as a
// format. The message is written out by hand because `line` takes the name from the rival. The
// friend's row keeps the usual name, and only the talk shows the one that came with the message.
TEST(Chat, APrivateNameLineShowsTheNameAsItCame)
{
    Pilot player(Start::Veteran);
    const sandbox::Rival& from = rival(kPenFriend);
    player.sandbox().push(msg::Message,
                          sandbox::Writer().put(chat::Channel::Private, "50%s off %d%%", "Deal?", from.title,
                                                u64{serverTime()}, from.id, u8{0}, "", u8{from.male}, from.head));
    player.settle();
    ASSERT_TRUE(player.open(FunctionType::Friend));
    player.tap("onChatClicked", {.row = from.side.name});
    player.expectText("Deal?");
    player.expectText("From 50%s off %d%%");
}

TEST(Chat, AMessageForAnotherTalkLeavesTheViewInPlace)
{
    Pilot player(Start::Veteran);
    auto& server = player.sandbox();
    // Thirty lines overfill the view, so there is something to scroll through.
    for (int i = 0; i < 30; ++i)
        server.push(msg::Message,
                    line(chat::Channel::World, rival(kTalker), fmt::format("Line {}", i), u64{serverTime()}));
    player.settle();
    openChat(player);
    player.expectText("Line 29");
    auto* view = player.find<engine::ScrollView>();
    ASSERT_NE(view, nullptr);

    // Scrolled up, a new world line keeps what is in view; a private line changes nothing at all.
    player.drag({420, 700}, {420, 400});
    // Taken after the drag and compared after both pushes, so a shift caused by either message
    // would show.
    const std::vector<std::string> before = player.texts();
    server.push(msg::Message, line(chat::Channel::World, rival(kTalker), "Newest", u64{serverTime()}));
    player.settle();
    EXPECT_FALSE(player.sees("Newest"));
    server.push(msg::Message, line(chat::Channel::Private, rival(kPenFriend), "Psst", u64{serverTime()}));
    player.settle();
    EXPECT_EQ(player.texts(), before);
    player.shot("chat_scrolled");
}

TEST(Chat, ASendersNameOffersFriendshipAndTheirLineup)
{
    Pilot player(Start::Veteran);
    openChat(player);
    player.tap("onClickRole", {.row = "Level your partners first."});
    player.window<QOR_ChatNodeBoard>();
    // The name belongs to the sender of the line that was tapped, `kTalker`, and the friend
    // request below has to carry the same rival's id.
    player.expectText(rival(kTalker).side.name);
    player.shot("chat_name_popup");
    player.tap("onAddFriendClick");
    player.expectText("Friend request sent.");
    EXPECT_EQ(player.sandbox().requests(11708).back(), sandbox::encode(u16{1}, rival(kTalker).id));

    // The popup is opened anew from the sender's name before each further action.
    player.tap("onClickRole", {.row = "Level your partners first."});
    player.tap("onAddFriendClick");
    player.expectText("You have asked that player already.");

    player.tap("onClickRole", {.row = "Level your partners first."});
    player.tap("onCompareClick");
    player.window<QOR_FormationLayerMain>();
    EXPECT_EQ(player.findAll<QOR_FormationLayerMain>().size(), 1u);
}

TEST(Chat, APrivateTalkIsThereAgainAfterLoggingOutAndIn)
{
    Pilot player(Start::Veteran);
    const u32 roleId = instance<QOR_RoleData>().getRoleID();
    // Each role has a folder of its own, named by its id, so two roles on one device keep separate
    // histories.
    const std::string history = fmt::format("{}MsgCache/{}/0.cb", engine::files::writablePath(), roleId);
    // What waited at the login is saved at once.
    ASSERT_TRUE(std::filesystem::exists(history));
    const auto folder = std::filesystem::status(std::filesystem::path(history).parent_path()).permissions();
    // The mask keeps just the read, write and execute bits. They have to equal those of the owner
    // alone (0700), with nothing for group or others.
    EXPECT_EQ(folder & std::filesystem::perms::all, std::filesystem::perms::owner_all);

    ASSERT_TRUE(player.open(FunctionType::Friend));
    player.tap("onChatClicked", {.row = rival(kPenFriend).side.name});
    say(player, "Keep this");
    player.expectText("Keep this");
    player.tap("onCloseClick");

    // Both the player's own line and the one that waited at the first login have to be back after
    // the new login.
    QOR_UserManager::getInstance()->doLogout();
    player.settle();
    player.logIn();
    ASSERT_TRUE(player.open(FunctionType::Friend));
    player.tap("onChatClicked", {.row = rival(kPenFriend).side.name});
    player.expectText("Keep this");
    player.expectText("Thanks for the energy!");
}

TEST(Chat, ASecondRoleAfterALogoutSeesNoneOfTheFirstsMarks)
{
    Pilot player(Start::Veteran);
    const sandbox::Rival& stranger = rival(40);
    player.sandbox().push(msg::Message, line(chat::Channel::Private, stranger, "Buy cheap gold", u64{serverTime()}));
    player.sandbox().push(msg::Message, line(chat::Channel::World, rival(kTalker), "Anyone?", u64{serverTime()}));
    player.settle();
    // Asserted first, because the checks at the end would pass without meaning if the marks had
    // never been set.
    ASSERT_TRUE(QOR_ChatDataCenter::hasUnreadMsg(stranger.id));
    ASSERT_TRUE(QOR_ChatDataCenter::hasUnreadWorldMsg());
    const u32 first = instance<QOR_RoleData>().getRoleID();

    QOR_UserManager::getInstance()->doLogout();
    player.settle();
    // Choosing another server leads to another role. The assertion after the login makes sure of
    // it, since the same role could rightly have marks.
    player.tap("onClickServerList");
    player.tapText("Wolfsden");
    player.logIn();
    ASSERT_NE(instance<QOR_RoleData>().getRoleID(), first);
    EXPECT_FALSE(QOR_ChatDataCenter::hasUnreadMsg(stranger.id));
    EXPECT_FALSE(QOR_ChatDataCenter::hasUnreadWorldMsg());
}

TEST(Chat, ATimeReadsAsTheClockTodayAWeekdayOrHowLongAgo)
{
    Pilot player(Start::Veteran);
    constexpr i64 kMinute = 60;
    constexpr i64 kHour = 3600;
    constexpr i64 kDay = 24 * kHour;
    // Wednesday 10:00.
    constexpr i64 kNow = Stage::kStartTime;
    // Each row gives a time, the moment it is seen and the label. Days count by the calendar and
    // not in spans of 24 hours: from Wednesday 10:00, Monday 11:00 is 47 hours back and Monday
    // 09:00 is 49, yet both read "Mon". Likewise 23:50 seen twenty minutes later, after midnight,
    // already reads "Yesterday". Eight days back is "Last week", fifteen is "Long ago".
    const struct {
        i64 time;
        i64 now;
        const char* shown;
    } kCases[] = {
        {kNow - 55 * kMinute, kNow, "09:05"},
        {kNow - 8 * kDay, kNow, "Last week"},
        {kNow - 15 * kDay, kNow, "Long ago"},
        {kNow - kDay - kHour, kNow, "Yesterday 09:00"},
        {kNow - 2 * kDay + kHour, kNow, "Mon 11:00"},
        {kNow - 2 * kDay - kHour, kNow, "Mon 09:00"},
        // Monday 23:50, seen on Tuesday at 00:10.
        {kNow - kDay - 10 * kHour - 10 * kMinute, kNow - kDay - 10 * kHour + 10 * kMinute, "Yesterday 23:50"},
        // Saturday, seen on the Sunday after.
        {kNow + 3 * kDay + 2 * kHour, kNow + 4 * kDay + 2 * kHour, "Sat 12:00"},
    };
    for (const auto& [time, now, shown] : kCases)
        EXPECT_EQ(QOR_NodeChatTime::describe(time, now), shown) << time << " seen at " << now;
}

TEST(Chat, MessagesMoreThan179SecondsApartGetTheTimeBetweenThem)
{
    Pilot player(Start::Veteran);
    auto& server = player.sandbox();
    const u64 first = Stage::kStartTime - 3600;
    // The times are 09:00:00, 09:03:00 and 09:05:59, which makes gaps of 180 and 179 seconds. Only
    // the first gap parts the messages. The last two share a label, and it reads 09:05, the time
    // of the later one, so 09:03 is nowhere to be seen.
    for (const u64 time : {first, first + 180, first + 180 + 179})
        server.push(msg::Message, line(chat::Channel::World, rival(kTalker), fmt::format("At {}", time), time));
    player.settle();
    openChat(player);
    player.expectText("09:00");
    player.expectText("09:05");
    EXPECT_FALSE(player.sees("09:03"));
}

TEST(Chat, TheButtonOpensOnATapAndMovesOnADrag)
{
    Pilot player(Start::Veteran);
    auto& button = player.window<QOR_NodeChatEntrance>();
    player.shot("chat_button");
    const engine::Vec2 start = button.worldPosition();
    // The two drags lie on either side of the limit: 81 moves the button and opens nothing, while
    // 80 below still counts as a tap.
    player.drag(start, start + engine::Vec2{0, 81});
    EXPECT_EQ(player.find<QOR_LayerChatMain>(), nullptr);
    EXPECT_NEAR(button.worldPosition().y, start.y + 81, 1);

    // Read again because the button has moved, and the second drag has to start on it.
    const engine::Vec2 moved = button.worldPosition();
    player.drag(moved, moved + engine::Vec2{80, 0});
    player.window<QOR_LayerChatMain>();
}

TEST(Chat, AFriendsMessageMarksTheButtonTheEntranceAndTheRowUntilItIsRead)
{
    // Nothing else waits among the friends.
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) {
                     auto& friends = p.state<sandbox::Friends>();
                     // Open requests and energy to collect are cleared because they would light
                     // the friends' red point too, and it could then say nothing about messages.
                     friends.requests.clear();
                     for (auto& entry : friends.friends)
                         entry.drawEnergy = 0;
                 }});
    auto& server = player.sandbox();
    const std::string& name = rival(kPenFriend).side.name;
    // Reads the message that waited at the login, so that all marks are out before the new one
    // arrives.
    ASSERT_TRUE(player.open(FunctionType::Friend));
    player.tap("onChatClicked", {.row = name});
    player.tap("onCloseClick");
    player.tap("onCloseClicked");
    auto& button = player.window<QOR_NodeChatEntrance>();
    EXPECT_FALSE(QOR_ChatDataCenter::hasUnreadPrivateMsg());
    // Leaves time for the running animation to end, so that the last one finished is the quiet
    // one.
    player.wait(2);
    EXPECT_EQ(button.animator()->lastFinished(), "noactive");
    EXPECT_FALSE(findFunction<QOR_FunctionFriend>()->getShowRedPoint());

    server.push(msg::Message, line(chat::Channel::Private, rival(kPenFriend), "Are you there?", u64{serverTime()}));
    // A stranger's message lights nothing.
    server.push(msg::Message, line(chat::Channel::Private, rival(40), "Buy cheap gold", u64{serverTime()}));
    player.settle();
    EXPECT_EQ(button.animator()->playing(), "active");
    EXPECT_TRUE(findFunction<QOR_FunctionFriend>()->getShowRedPoint());
    player.shot("chat_button_waiting");

    ASSERT_TRUE(player.open(FunctionType::Friend));
    EXPECT_TRUE(QOR_ChatDataCenter::hasUnreadMsg(rival(kPenFriend).id));
    player.shot("friends_unread");
    player.tap("onChatClicked", {.row = name});
    player.expectText("Are you there?");
    EXPECT_FALSE(QOR_ChatDataCenter::hasUnreadPrivateMsg());
    player.tap("onCloseClick");
    player.tap("onCloseClicked");
    player.wait(2);
    EXPECT_FALSE(findFunction<QOR_FunctionFriend>()->getShowRedPoint());
}

TEST(Chat, TheFamilyHomeOpensItsChannelWhichLeavingEmpties)
{
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) { sandbox::seatAsMember(p); }});
    ASSERT_TRUE(player.open(FunctionType::Family));
    player.tap("onChatClicked");
    auto& chat = player.window<QOR_LayerChatMain>();
    EXPECT_EQ(chat.currentChannel(), chat::Channel::Family);
    player.expectText("Donate to the hall, please.");
    say(player, "On my way");
    player.expectText("On my way");
    player.wait(4);
    player.expectText("Well said, Wanderer!");
    player.shot("chat_family_channel");
    // Those who speak in the channel belong to the family.
    player.adjust([](sandbox::Player& self) {
        sandbox::Guild& own = *self.world().state<sandbox::Guilds>().of(self.role.id);
        for (const auto& line : *instance<QOR_ChatDataCenter>().getChatListByType(chat::Channel::Family)) {
            SCOPED_TRACE(line->getRoleName());
            EXPECT_NE(own.member(line->getRoleID()), nullptr);
        }
    });
    player.tap("onCloseClick");

    player.tap("onMemberClicked");
    player.tap("onExitClicked");
    player.tapText("Leave");
    player.window<QOR_LayerHome>();
    // Leaving the family has to empty its channel, so that nothing of the old talk is left for a
    // later one.
    EXPECT_TRUE(instance<QOR_ChatDataCenter>().getChatListByType(chat::Channel::Family)->empty());
}

TEST(Chat, TheWaitingButtonPopsOnWhileNobodyIsThere)
{
    Pilot player(Start::Veteran);
    auto& button = player.window<QOR_NodeChatEntrance>();
    engine::rest::setIdleSeconds(60);
    // Checks after 3, 6, 9 and 12 seconds that the button is still moving. The number printed on
    // failure is the time before the wait, so 0 means the check after three seconds.
    for (int second = 0; second < 12; second += 3) {
        player.wait(3);
        EXPECT_EQ(button.animator()->playing(), "active") << second;
    }
    // The setting belongs to the engine and not to this `Pilot`, so it is put back for the tests
    // that follow.
    engine::rest::setIdleSeconds(0);
}

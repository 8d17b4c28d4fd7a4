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
#include "Game/social/friends/QOR_FriendLayerMain.h"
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

void say(Pilot& player, std::string_view text)
{
    player.tap(*player.find<engine::EditBox>());
    player.type(text);
    player.tap("onCommitClicked");
}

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

    player.tap("onCommitClicked");
    player.expectText("Type something first.");
    player.sandbox().replyNext(msg::Talk, msg::TalkReply, TalkResult::Gagged);
    say(player, "Again");
    player.expectText("You may not chat for now.");
    EXPECT_EQ(player.find<engine::EditBox>()->text(), "Again");
}

TEST(Chat, TheWorldIsClosedBelowTheGateAndTheFamilyWithoutOne)
{
    Pilot player(Start::NewPlayer);
    openChat(player);
    say(player, "Hi");
    player.expectText("VIP 1");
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
    auto& chat = player.window<QOR_LayerChatMain>();
    EXPECT_EQ(chat.currentChannel(), chat::Channel::Private);
    player.expectText("Thanks for the energy!");
    player.expectText("From " + name);
    EXPECT_FALSE(QOR_ChatDataCenter::hasUnreadPrivateMsg());

    say(player, "See you");
    EXPECT_EQ(player.sandbox().requests(msg::TalkPrivate).back(),
              sandbox::encode(rival(kPenFriend).id, std::string("See you")));
    player.expectText("To " + name);
    player.wait(4);
    player.expectText("Got it: See you");
    player.shot("chat_private");

    player.sandbox().replyNext(msg::TalkPrivate, msg::TalkPrivateReply, PrivateResult::NotOnline);
    say(player, "Hello?");
    player.expectText("That player is not online.");
}

TEST(Chat, AMessageForAnotherTalkLeavesTheViewInPlace)
{
    Pilot player(Start::Veteran);
    auto& server = player.sandbox();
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
    player.expectText(rival(kTalker).side.name);
    player.shot("chat_name_popup");
    player.tap("onAddFriendClick");
    player.expectText("Friend request sent.");
    EXPECT_EQ(player.sandbox().requests(11708).back(), sandbox::encode(u16{1}, rival(kTalker).id));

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
    const std::string history = fmt::format("{}MsgCache/{}/0.cb", engine::files::writablePath(), roleId);
    // What waited at the login is saved at once.
    ASSERT_TRUE(std::filesystem::exists(history));
    const auto folder = std::filesystem::status(std::filesystem::path(history).parent_path()).permissions();
    EXPECT_EQ(folder & std::filesystem::perms::all, std::filesystem::perms::owner_all);

    ASSERT_TRUE(player.open(FunctionType::Friend));
    player.tap("onChatClicked", {.row = rival(kPenFriend).side.name});
    say(player, "Keep this");
    player.expectText("Keep this");
    player.tap("onCloseClick");

    QOR_UserManager::getInstance()->doLogout();
    player.settle();
    player.logIn();
    ASSERT_TRUE(player.open(FunctionType::Friend));
    player.tap("onChatClicked", {.row = rival(kPenFriend).side.name});
    player.expectText("Keep this");
    player.expectText("Thanks for the energy!");
}

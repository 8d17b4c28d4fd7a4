/*
 * Takes the login from the first launch to the running scene, with its refusals, lost links and
 * the choice of a server. Each test starts a pilot, often with an account file or sandbox reply
 * prepared before the login window is built, then works the panel as a player would. What went out
 * is read from the sandbox's record of requests, and what was remembered from the account file. A
 * prepared reply serves one request, so the attempt after it meets the normal answer again.
 */
#include "Engine/loop/Events.h"
#include "Engine/services/Files.h"
#include "Engine/ui/EditBox.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/net/NetIds.h"
#include "Game/core/net/QOR_ClientSocket.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/shell/login/QOR_LayerLogin.h"
#include "Game/shell/login/QOR_RoleLayerCreate.h"
#include "Game/shell/login/QOR_ServerList.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using namespace std::string_literals;
using sandbox::PlayerKind;
namespace msg = account::msg;

QOR_UserManager& userManager()
{
    return *QOR_UserManager::getInstance();
}

TEST(Login, ANewPlayerComesInAsAGuestAndCreatesARole)
{
    Pilot player(Start::Launch);
    player.expectText("Guest");
    player.expectText("Starfall");
    player.shot("login");
    player.tap("onLoginClicked");

    // A new account goes through a battle before the role window exists, so this has to come
    // before any look at that window.
    player.finishBattle();
    player.window<QOR_RoleLayerCreate>();
    const std::string offered = player.window<engine::EditBox>().text();
    player.tap("onRandomNameClicked");
    // Compared with the name offered at first, as the names are drawn at random and cannot be
    // written down here.
    EXPECT_NE(player.window<engine::EditBox>().text(), offered);
    player.tap("onRoleClicked", {.tag = 2});
    player.shot("role_create");
    const auto starters = QOR_XmlFile::create("config/firstcard.xml").select("petlist|pet");
    for (const QOR_XmlNode& starter : starters)
        player.expectText(findPartnerTemplate(starter.get<u32>("typeid"))->getPartnerName(1));

    for (const auto& [name, refusal] :
         {std::pair{"", "Please enter a name"}, {"Two words", "only Latin letters"}, {"BigIdiot", "banned word"}}) {
        player.fill(0, name);
        player.tap("onOkClicked");
        player.expectText(refusal);
        player.tapText("OK");
    }
    // The client turns these three names down by itself. This must be checked before "Wanderer",
    // which passes its rules and does send a request.
    EXPECT_THAT(player.sandbox().requests(10003), testing::IsEmpty());
    player.fill(0, "Wanderer");
    player.tap("onOkClicked");
    player.expectText("That name is taken");

    // Accented letters are letters too, for the client and the server alike.
    player.fill(0, "ZoëTester");
    // Holding this message back keeps the loading window up long enough for the picture; the scene
    // can only follow once it is sent.
    player.sandbox().withholdNext(10303);
    player.tap("onOkClicked");
    player.shot("role_loading");
    player.sandbox().sendWithheld();
    player.window<QOR_SceneMain>();
    const sandbox::Role role = player.sandbox().role();
    EXPECT_EQ(role.name, "ZoëTester");
    // The role buttons are tagged from 1 and the list counts from 0, so tag 2 is the second
    // starter.
    EXPECT_EQ(role.firstPartner, starters.at(1).get<u32>("typeid"));
    EXPECT_FALSE(userManager().getHasCreatedRole());
}

TEST(Login, AReturningPlayerFindsTheAccountAndTheLastServer)
{
    Pilot player(Start::Launch, {.screen = {640, 1136}, .accounts = PlayerKind::Veteran, .prepare = [](Pilot& pilot) {
                                     pilot.sandbox().addAccount("robin", "Abc123");
                                     // The account has to exist on the server as well as in the
                                     // file. The numbers are the last server, 6, and the one
                                     // before it, 2.
                                     AccountFile{{"robin", "Abc123"}, 6, 2}.save();
                                 }});
    player.expectText("robin");
    player.expectText("Frostfen");
    player.shot("login_tall");
    player.logIn();

    const auto stored = AccountFile::load().value();
    // Logging in to the same server again must not push 6 into the previous place, or the 2 would
    // be lost.
    EXPECT_EQ(stored.lastServer, 6);
    EXPECT_EQ(stored.previousServer, 2);
}

TEST(Login, LoggingOutAndInAgainWorksInOneProcess)
{
    Pilot player(Start::Veteran);
    // Logs out from inside the game first; the second logout below starts from the login panel
    // itself.
    userManager().doLogout();
    player.settle();
    EXPECT_EQ(QOR_SceneMain::getCurrentInstance(), nullptr);
    EXPECT_EQ(QOR_LayerLogin::getCurrentInstance(), &player.window<QOR_LayerLogin>());

    // The old login window goes after the new one has been built.
    userManager().doLogout();
    player.settle();
    player.expectText("Starfall");
    player.tap("onClickServerList");
    player.tapText("Wolfsden");
    player.logIn();

    const auto stored = AccountFile::load().value();
    // The player was on 19 and now enters 18, so 18 becomes the last server and 19 moves to the
    // previous place.
    EXPECT_EQ(stored.lastServer, 18);
    EXPECT_EQ(stored.previousServer, 19);
}

TEST(Login, DataThatNeverComesIsAskedForAgain)
{
    Pilot player(Start::Launch, {.accounts = PlayerKind::Veteran});
    // Only the first reply is lost. Nothing happens within 20 seconds; by 35 the client has asked
    // a second time and got in, hence two requests.
    player.sandbox().withholdNext(10303);
    player.tap("onLoginClicked");
    player.wait(20);
    EXPECT_EQ(QOR_SceneMain::getCurrentInstance(), nullptr);
    player.wait(15);
    player.window<QOR_SceneMain>();
    EXPECT_EQ(player.sandbox().requests(10302).size(), 2u);
}

TEST(Login, TheGameServerGetsTheVersionAndTheTicketByteForByte)
{
    Pilot player(Start::Launch);
    // One number comes bare and the other in quotes, and both must be read. 258 and 65539 have
    // different values in their bytes, so a swapped order would show.
    player.sandbox().replyNextHttp("/baseinfo/", 200,
                                   R"({"result": 0, "accid": 258, "login_ticket": "TK", "valid_time": "65539"})");
    player.tap("onLoginClicked");
    player.expectText("Your login has expired");

    // Gives the first request of this kind as text. at throws when there was none, which fails the
    // test.
    const auto sent = [&](MessageId id) {
        const sandbox::Bytes bytes = player.sandbox().requests(id).at(0);
        return std::string(bytes.begin(), bytes.end());
    };
    // The literals are split because an escape would swallow the digits after it: "\51" is a
    // single character. The s suffix keeps the zero bytes, at which a plain string would end.
    EXPECT_EQ(sent(msg::Version), "\0\5"
                                  "1.0.0"s);
    // Numbers go high byte first: 0 0 1 2 is 258 and 0 1 0 3 is 65539. Each text follows its
    // two-byte length, as 0 3 before "258" and hex 11, or 17, before the hardware address. Hex 13
    // is server 19, and the last two zeros are an empty text.
    EXPECT_EQ(sent(msg::Login), "\0\0\1\2\0\1\0\3\0\3"
                                "258\0\2TK\0\x11"
                                "02:00:00:00:00:01\0\x13\0\x0cpilot-device\0\0"s);
    // A login that the game server refused must not be remembered.
    EXPECT_FALSE(AccountFile::load());
}

TEST(Login, EveryRefusalIsToldAndLeavesThePanelUsable)
{
    Pilot player(Start::Launch, {.accounts = PlayerKind::Veteran});
    // Each row names the request to spoil, the status and body to answer with, and the words the
    // player must see. A guest result of 0 with no account in it counts as refused, just like a
    // result of 1.
    const struct {
        const char* path;
        int status;
        const char* body;
        const char* toast;
    } webFailures[] = {{"/guest", 503, "", "guest login cannot be reached"},
                       {"/guest", 200, R"({"result": 0})", "guest login was refused"},
                       {"/guest", 200, R"({"result": 1})", "guest login was refused"},
                       {"/baseinfo/", 200, "<html>", "account server cannot be reached"},
                       {"/baseinfo/", 200, R"({"result": 9})", "login failed"}};
    for (const auto& failure : webFailures) {
        player.sandbox().replyNextHttp(failure.path, failure.status, failure.body);
        player.tap("onLoginClicked");
        player.expectText(failure.toast);
        // Two rows in succession share one text, so the old message has to be gone first or it
        // would pass for the new one.
        player.waitUntil([&] { return !player.sees(failure.toast); });
    }

    player.sandbox().replyNext(msg::Version, msg::VersionReply, u8{2});
    player.tap("onLoginClicked");
    player.expectText("too old");
    player.shot("version_refused");
    player.tapText("Confirm");
    player.sandbox().replyNext(msg::Version, msg::VersionReply, u8{3});
    player.tap("onLoginClicked");
    // Both refused versions end the attempt before the ticket is sent.
    EXPECT_THAT(player.sandbox().requests(msg::Login), testing::IsEmpty());

    player.sandbox().replyNext(msg::Login, msg::LoginReply, u16{4});
    player.tap("onLoginClicked");
    player.expectText("This server is full");

    // Another server needs another link.
    const u64 refusingLink = QOR_ClientSocket::getInstance()->getActivity().linkNumber;
    player.tap("onClickServerList");
    player.tapText("Wolfsden");
    player.logIn();
    // A higher number shows that the second server was reached over a new link and not over the
    // one that was refused.
    EXPECT_GT(QOR_ClientSocket::getInstance()->getActivity().linkNumber, refusingLink);
}

TEST(Login, AGarbledFileAndAFailedServerListStillLeadIntoTheGame)
{
    Pilot player(Start::Launch, {.accounts = PlayerKind::Veteran, .prepare = [](Pilot& pilot) {
                                     // Written before the login window reads it. The file must be
                                     // passed over, which leaves the guest entry on the panel.
                                     engine::files::write(pilot.userFolder() + "userData.bin", "\xff\0\n garbage"s);
                                     // The status is good but the body holds no list, and that is
                                     // reported like a failed request.
                                     pilot.sandbox().replyNextHttp("/server_list", 200, "{}");
                                 }});
    player.expectText("server list cannot be reached");
    player.expectText("Guest");
    player.tap("onClickServerList");
    player.expectText("No server is available");
    player.logIn();
    // The list is fetched again for the login, after which server 19 is chosen without the player
    // picking one.
    EXPECT_EQ(QOR_ServerList::getInstance()->getSelectedServerID(), 19);
}

TEST(Login, AnUnreachableAccountServerIsTold)
{
    // Nothing listens on this local port, so the requests fail while connecting, unlike the bad
    // replies tested above.
    Pilot player(Start::Launch, {.settings = [](auto& settings) { settings.accountServer = "http://127.0.0.1:1/"; }});
    player.expectText("server list cannot be reached");
    player.tap("onLoginClicked");
    player.expectText("guest login cannot be reached");
}

TEST(Login, ADroppedLinkLogsInAgainWithoutLeavingTheScene)
{
    Pilot player(Start::Launch, {.screen = {640, 1136}});
    // Cuts the link and waits for one more login than before. The count must be taken first, or a
    // quick reconnect would already be in it and the wait would not end.
    const auto dropLink = [&] {
        const std::size_t logins = player.sandbox().requests(msg::Login).size();
        player.sandbox().dropLink();
        player.waitUntil([&] { return player.sandbox().requests(msg::Login).size() > logins; });
        player.settle();
    };
    player.tap("onLoginClicked");
    player.finishBattle();
    player.fill(0, "Robin7");
    player.shot("role_create_tall");
    // The link drops with a name typed but not sent. The name must still be there, as the role is
    // created from it next.
    dropLink();
    player.tap("onOkClicked");
    // The reference keeps the scene alive, so a new scene could not get the same address and pass
    // the comparison below.
    const RefPtr<QOR_SceneMain> scene = &player.window<QOR_SceneMain>();
    EXPECT_EQ(player.sandbox().role().name, "Robin7");

    // A window that hears of the reconnect asks for its data at once.
    std::vector<bool> mayAsk;
    // The listener lasts as long as this variable, so it has to be kept. Every call notes whether
    // the manager is done connecting by then.
    const auto subscription =
        engine::events::listen(net::kReconnectEvent, [&] { mayAsk.push_back(!userManager().getIsConnecting()); });
    dropLink();
    // Just one event, and at that moment the login is already complete.
    EXPECT_EQ(mayAsk, std::vector{true});
    EXPECT_EQ(engine::scenes::running(), scene.get());
    EXPECT_EQ(scene->childByTag(QOR_ResWindow::kLoadingTag), nullptr);
}

TEST(Login, AKickLeadsBackToTheLoginPanel)
{
    Pilot player(Start::Veteran);
    player.push(net::msg::Kick, u8{1});
    player.shot("kicked");
    player.tap("onConfirmClicked2");
    player.window<QOR_LayerLogin>();
    player.logIn();
}

TEST(ServerChooser, OpensOnTheNewestZoneAndAClosedServerRefuses)
{
    Pilot player(Start::Launch, {.accounts = PlayerKind::Veteran});
    player.tap("onClickServerList");
    player.expectText("17-32");
    // Foxglove belongs to the tab 1-16, so its absence shows that only the newest zone is listed.
    player.expectNoText("Foxglove");
    player.shot("servers_newest");
    player.tap("onServerClicked");
    player.expectText("Far Horizon");
    player.tap("onLoginClicked");
    player.expectText("This server is closed");
    // The closed server is refused on the client: not one message may reach the game server.
    EXPECT_THAT(player.sandbox().requests(), testing::IsEmpty());

    player.tap("onClickServerList");
    player.tapText("1-16");
    // The server may lie outside the visible part of the list, where a tap would not reach it.
    player.scrollTo("Dawnmere");
    player.tapText("Dawnmere");
    player.logIn();
    EXPECT_EQ(AccountFile::load().value().lastServer, 1);
}

TEST(ServerChooser, OffersTheLastServerAndKeepsEveryTabUsable)
{
    Pilot player(Start::Launch, {.screen = {640, 1136}, .prepare = [](Pilot& pilot) {
                                     AccountFile{{"robin", "Abc123"}, 7, 0}.save();
                                     pilot.sandbox().adjustWorld([](sandbox::World& world) {
                                         // Fills the list up to 160, which at 16 servers a tab
                                         // makes ten tabs, more than fit at once. The newest is
                                         // then 145-160.
                                         for (u16 id = 21; id <= 160; ++id)
                                             world.servers.push_back({id, fmt::format("Realm {}", id)});
                                     });
                                 }});
    player.tap("onClickServerList");
    EXPECT_TRUE(player.sees("145-160"));
    // Goes from the newest tab to one in the middle and on to the first, scrolling the tabs each
    // time.
    for (const auto& [tab, server] : {std::pair{"81-96", "Realm 96"}, {"1-16", "Foxglove"}}) {
        player.scrollTo(tab);
        player.tapText(tab);
        player.expectText(server);
    }
    player.shot("servers_tall");
    player.tapText("Foxglove");

    player.tap("onClickServerList");
    player.tap("onOldServerClicked");
    // The button offers server 7 from the file, although Foxglove was picked just before: a choice
    // without a login does not replace the last server.
    player.expectText("Ember Coast");
    EXPECT_TRUE(player.canTap("onLoginClicked"));
}

} // namespace

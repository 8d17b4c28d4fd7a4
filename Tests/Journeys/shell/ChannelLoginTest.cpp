/*
 * Starts the game under different store channels and checks how each one logs in, through the
 * recorded web requests, the game messages and the reports handed to the user plugin. The channel
 * is a setting fixed before launch, so each test builds its own Pilot through the same helper. The
 * plugin can also announce a logout or new login data by itself, and the tests then look at which
 * messages follow and which do not. Message bodies are compared as strings of bytes.
 */
#include "Engine/app/Application.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/shell/login/QOR_LayerLogin.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using namespace std::string_literals;
using engine::UserAction;
using testing::Contains;
using testing::EndsWith;
using testing::Pair;
using Report = engine::UserPlugin::Report;
namespace msg = account::msg;

// The lambda keeps the pointer and not a copy of the text, so the name must outlive the start of
// the game; the callers pass literals.
PilotOptions through(const char* channel, sandbox::PlayerKind accounts = sandbox::PlayerKind::Veteran)
{
    return {.accounts = accounts, .settings = [channel](auto& settings) { settings.channel = channel; }};
}

// An empty result means the message was never sent, which a test can compare directly. Zero bytes
// in the body are kept, because the string is built from a range.
std::string lastSent(Pilot& player, MessageId id)
{
    const auto requests = player.sandbox().requests(id);
    return requests.empty() ? std::string() : std::string(requests.back().begin(), requests.back().end());
}

TEST(ChannelLogin, TheStoreLogsInByItselfAndHearsOfTheRole)
{
    Pilot player(Start::Launch, through("BaiDu", sandbox::PlayerKind::New));
    // The store supplies the account, so there is no way to type one in.
    EXPECT_FALSE(player.canTap("onClickInputAccount"));
    EXPECT_THAT(player.sandbox().httpRequests(),
                Contains(testing::Field(&sandbox::HttpRequest::url,
                                        testing::AllOf(testing::StartsWith("/loginbd?uid=local-sdkUserId&sessionid="
                                                                           "local-sessionid&devid=pilot-device"
                                                                           "&version=1.0.0&device=Test+Desk&"),
                                                       EndsWith("&brand=Pilot")))));
    // So far there were web requests only; the game server hears nothing until the player goes on
    // to log in.
    EXPECT_THAT(player.sandbox().requests(), testing::IsEmpty());
    player.shot("login_channel");
    player.logIn();

    // Held by reference, so the report of the new level, caused further down, can be read through
    // it too.
    const auto& reports = player.host().userPlugin()->reports();
    EXPECT_THAT(reports.at(Report::Login), Contains(Pair("IsNewAccount", "1")));
    EXPECT_THAT(reports.at(Report::RoleCreated), Contains(Pair("RoleName", player.sandbox().role().name)));
    EXPECT_THAT(reports.at(Report::RoleInfo), Contains(Pair("ServerName", "Starfall")));
    player.adjust([](sandbox::Player& role) { role.setLevel(2); });
    EXPECT_THAT(reports.at(Report::LevelUp), Contains(Pair("Level", "2")));
}

TEST(ChannelLogin, AStoreThatLogsInUnaskedUsesTheRememberedAccount)
{
    PilotOptions options = through("AppStore");
    // The account has to exist on the server and be saved on the device before launch, as this
    // store logs in without a tap and no later moment would be early enough.
    options.prepare = [](Pilot& pilot) {
        pilot.sandbox().addAccount("robin", "Abc123");
        AccountFile{{"robin", "Abc123"}, 6, 2}.save();
    };
    Pilot player(Start::Launch, options);
    player.window<QOR_SceneMain>();

    const auto stored = AccountFile::load().value();
    EXPECT_EQ(stored.login.account, "robin");
    // The login must not overwrite the remembered server with a default.
    EXPECT_EQ(stored.lastServer, 6);
}

TEST(ChannelLogin, ALogoutInTheBackgroundWaitsForTheForeground)
{
    Pilot player(Start::Veteran, through("UC"));
    QOR_UserManager::getInstance()->applicationDidEnterBackground();
    player.host().userPlugin()->announce(UserAction::LogoutRequested);
    // Gives the announced logout time to take effect, so that still being in the main scene shows
    // it was held back and not merely late.
    player.settle();
    EXPECT_NE(player.find<QOR_SceneMain>(), nullptr);

    player.application().onForeground();
    player.settle();
    player.window<QOR_LayerLogin>();
    player.logIn();
}

TEST(ChannelLogin, TencentSendsItsUserFirstAlsoWhenReconnecting)
{
    Pilot player(Start::Launch, through("Tencent"));
    // The button appears only once a way of logging in has been chosen, here the one tapped below.
    EXPECT_FALSE(player.canTap("onLoginClicked"));
    player.shot("login_tencent");
    player.tap("onLoginClickedWeiChat");

    // Holding back the reply makes the order visible: the user data has gone out, and the login
    // must not follow until the server has answered.
    player.sandbox().withholdNext(msg::TencentUserReply);
    player.tap("onLoginClicked");
    // Each text has its length in two bytes before it: "local-userid" has 12 letters, hence
    // \0\x0c. The s suffix is needed because a plain literal would end at the first zero byte.
    EXPECT_THAT(lastSent(player, msg::TencentUser),
                EndsWith("\0\x0clocal-userid\0\x0dlocal-userkey\0\x0dlocal-openkey\0\x08local-pf\0\x0blocal-pfkey"s));
    EXPECT_EQ(lastSent(player, msg::Login), "");
    player.sandbox().sendWithheld();
    player.window<QOR_SceneMain>();
    EXPECT_THAT(lastSent(player, msg::Login), EndsWith("\0\x1d"s));

    // New login data is passed on at once, which makes two user messages, but the running session
    // is not logged in a second time.
    player.host().userPlugin()->announce(UserAction::LoginParamsChanged);
    player.settle();
    EXPECT_EQ(player.sandbox().requests(msg::TencentUser).size(), 2u);
    EXPECT_EQ(player.sandbox().requests(msg::Login).size(), 1u);

    player.sandbox().dropLink();
    // After the link is lost the client comes back without a tap, and this brings the second login
    // message.
    player.waitUntil([&] { return player.sandbox().requests(msg::Login).size() == 2; });
}

TEST(ChannelLogin, AChannelOfSeveralStoresHoldsItsButtonAndNamesTheRealStore)
{
    Pilot player(Start::Launch, through("Jingling"));
    EXPECT_FALSE(player.host().userPlugin()->isLoggedIn());
    // Exactly two requests, in this order: the channel asks with its own number, 5, and then with
    // 55 for the store behind it.
    EXPECT_THAT(player.sandbox().httpRequests(),
                testing::ElementsAre(testing::Field(&sandbox::HttpRequest::url, testing::HasSubstr("?srctype=5&")),
                                     testing::Field(&sandbox::HttpRequest::url, EndsWith("&src_type=55"))));
    player.tap("onLoginClicked");
    // The tap disables the button, so a second tap cannot start another login while the first is
    // under way.
    EXPECT_FALSE(player.canTap("onLoginClicked"));
    player.wait(1.5f);
    player.logIn();
    // The two last bytes are 0x37, or 55, the same number as src_type above: the server is told
    // the real store and not the channel.
    EXPECT_THAT(lastSent(player, msg::Login), EndsWith("\0\x37"s));
}

} // namespace

/*
 * Takes the account window through registering, signing in, changing a password and playing as a
 * guest, against a sandbox that answers both web requests and game messages. The account window
 * settles who is playing; a tap on the login button then sends the signed web request, and the
 * game's own login message follows. Exact URLs are compared, so the order of parameters, their
 * encoding and the simulated clock all matter. What the client keeps between logins is read back
 * from AccountFile.
 */
#include "Engine/base/Log.h"
#include "Engine/loop/Clock.h"
#include "Game/shell/account/QOR_LayerAccountCenter.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using sandbox::PlayerKind;
using Fields = std::vector<std::string>;

// The form in which a password is sent when registering or changing it, and in which it is stored.
// Being fixed text, these fail the tests if the client's digest changes.
const std::string kDigestOfAbc123 = "335ec2627fa735d6e7a278f71be33d9d";
const std::string kDigestOfNew456 = "6173f82e7a5b732b07146c912fc345c4";
// The description of the device that ends several URLs and sits inside the registration body. It
// is compared as one piece, so a new, renamed or moved parameter has to be changed here too.
const std::string kDevice = "&device=Test+Desk&device_model=T1&imei=0&resolution=640x960&net=none&ram=4096&os=Linux"
                            "&ip=127.0.0.1&mac=02%3A00%3A00%3A00%3A00%3A01&screen=96dpi&net_status=wired&brand=Pilot"
                            "&hd=1";

// Boxes are numbered from zero in the order of the window. A shorter list leaves the later boxes
// as they were, as with the phone number when only three fields are given.
void fillIn(Pilot& player, const Fields& fields)
{
    for (int box = 0; const std::string& text : fields)
        player.fill(box++, text);
}

// Only chooses the account and returns to the login screen; the password is not judged until
// onLoginClicked is tapped.
void signIn(Pilot& player, const std::string& account, const std::string& password)
{
    player.tap("onClickInputAccount");
    fillIn(player, {account, password});
    player.tap("onLoginAccountClicked");
}

/// Taps at the stage's first second, on which the signatures here depend, and gives the request that follows.
sandbox::HttpRequest requestAfter(Pilot& player, std::string_view handler)
{
    // Waiting comes first because it lets simulated time pass; the clock is set back right before
    // the tap, so that curtime and the loginkey made with it are the same in each run.
    player.waitUntil([&] { return player.canTap(handler); });
    engine::clock::simulate(Stage::kStartTime, Stage::kUtcOffset);
    // The count before the tap is the index of the first request the tap causes. If it sends none,
    // at() throws and the test fails.
    const std::size_t earlier = player.sandbox().httpRequests().size();
    player.tap(handler);
    return player.sandbox().httpRequests().at(earlier);
}

TEST(AccountCenter, RegisteringChecksTheInputAndThenLogsInWithTheNewAccount)
{
    Pilot player(Start::Launch, {.accounts = PlayerKind::Veteran});
    // Makes the name exist on the server, for the row below that is refused as taken.
    player.sandbox().addAccount("taken", "x");
    player.tap("onClickInputAccount");
    player.shot("account_sign_in");
    player.tap("onNewAccountRegist");

    // Each row breaks one rule and is valid otherwise. A password of one letter is long enough, so
    // "a" can be used to reach the other checks.
    const std::pair<Fields, const char*> refusals[] = {
        {{"", "a", "a"}, "Enter an account name"},    {{"scammer", "a", "a"}, "banned word"},
        {{"robin", "a", ""}, "every password field"}, {{"robin", "a", "b"}, "passwords differ"},
        {{"taken", "a", "a"}, "name is taken"},       {{"robin", "abc_123", "abc_123"}, "only letters and digits"}};
    for (const auto& [fields, message] : refusals) {
        fillIn(player, fields);
        player.tap("onCreateAccountClicked");
        player.expectText(message);
    }
    player.tapText("OK");

    // The name and the phone number contain a space, an ampersand, a hash and a plus, which would
    // break the request if they were not encoded.
    fillIn(player, {"r&d #1", "Abc123", "Abc123", "+44#7"});
    // The web request itself succeeds with status 200 but its body is no usable answer, so the
    // client must not take the status for success.
    player.sandbox().replyNextHttp("/create/", 200, "busy");
    player.tap("onCreateAccountClicked");
    player.expectText("no account was created");
    player.tapText("OK");
    player.wait(3);
    // The form still holds the password, since the next tap sends it without filling anything in
    // again, but it must not be readable on screen.
    player.expectNoText("Abc123");
    player.shot("account_register");

    EXPECT_EQ(requestAfter(player, "onCreateAccountClicked").body, "account=r%26d+%231&password=" + kDigestOfAbc123 +
                                                                       "&phoneNum=%2B44%237&devid=pilot-device" +
                                                                       kDevice + "&version=1.0.0");
    player.expectText("Your account was created");
    EXPECT_EQ(player.find<QOR_LayerAccountCenter>(), nullptr);
    // The file keeps the digest and not the password as typed.
    EXPECT_EQ(AccountFile::load().value().login.password, kDigestOfAbc123);

    // Logging in needs no further typing: the new account is already the chosen one. The loginkey
    // equals the one in the password test below, because account, password and second are the
    // same.
    EXPECT_EQ(
        requestAfter(player, "onLoginClicked").url,
        "/baseinfo/?account=r%26d+%231&loginkey=10941aac695abdd35578dadab15674c7&curtime=1718157600&version=1.0.0" +
            kDevice);
    EXPECT_TRUE(QOR_UserManager::getInstance()->getIsLogined());
}

TEST(AccountCenter, AWrongPasswordIsToldAndAChangedOneWorksWithNoSecretInTheLog)
{
    // The text and its lock are declared before the player, so they outlive it and can still take
    // lines logged while it is torn down.
    std::string log;
    std::mutex logMutex;
    Pilot player(Start::Launch, {.accounts = PlayerKind::Veteran});
    engine::log::setSink([&](engine::log::Level, std::string_view line) {
        const std::scoped_lock lock(logMutex);
        log.append(line).append("\n");
    });
    player.sandbox().addAccount("r&d #1", "Abc123");

    signIn(player, "r&d #1", "Wrong1");
    player.tap("onLoginClicked");
    player.expectText("Wrong password");

    player.tap("onClickInputAccount");
    player.tap("onChangePassword");
    // The first two rows can be refused from the fields alone; the third has matching new
    // passwords and fails on the old one.
    const std::pair<Fields, const char*> refusals[] = {{{"r&d #1", "", "a", "a"}, "every password field"},
                                                       {{"r&d #1", "Abc123", "a", "b"}, "new passwords differ"},
                                                       {{"r&d #1", "Wrong1", "a", "a"}, "was not accepted"}};
    for (const auto& [fields, message] : refusals) {
        fillIn(player, fields);
        player.tap("onResetPasswordClicked");
        player.expectText(message);
    }
    fillIn(player, {"r&d #1", "Abc123", "New456", "New456"});
    // Well-formed but empty JSON with status 200 must count as a failure too, and leave the old
    // password in force for the next try.
    player.sandbox().replyNextHttp("/change_password", 200, "{}");
    player.tap("onResetPasswordClicked");
    player.expectText("The request failed");
    player.wait(3);
    player.shot("account_password");

    // The change is signed with the old password, and the new one travels as its digest.
    EXPECT_EQ(requestAfter(player, "onResetPasswordClicked").url,
              "/change_password?account=r%26d+%231&loginkey=10941aac695abdd35578dadab15674c7&newpassword=" +
                  kDigestOfNew456 + "&curtime=1718157600&hd=1");
    player.expectText("Your password was changed");
    EXPECT_EQ(AccountFile::load().value().login.password, kDigestOfNew456);
    // Succeeds only if the file and the server now agree on the new password.
    player.logIn();

    // Collected after the login, when the server key is set and the requests that carried a
    // loginkey have been sent.
    Fields secrets{"Wrong1",        "Abc123",        "New456",
                   kDigestOfAbc123, kDigestOfNew456, QOR_UserManager::getInstance()->getServerKey()};
    for (const sandbox::HttpRequest& request : player.sandbox().httpRequests()) {
        if (request.parameters.contains("loginkey"))
            secrets.push_back(request.parameters.at("loginkey"));
    }
    const std::scoped_lock lock(logMutex);
    // Proves that lines did arrive in the log; without it an empty log would pass the checks for
    // secrets below.
    EXPECT_THAT(log, testing::HasSubstr("Version:1.0.0"));
    for (const std::string& secret : secrets)
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(secret)));
}

TEST(AccountCenter, AnotherAccountDoesNotInheritTheTicketOfARefusedOne)
{
    Pilot player(Start::Launch, {.screen = {640, 1136}});
    const QOR_UserManager& manager = *QOR_UserManager::getInstance();
    // Lets the web login succeed, which gives the account its id, and has the game server refuse
    // the login message that follows. The player stays on the login screen with that id.
    const auto refusedAccount = [&] {
        player.sandbox().replyNext(account::msg::Login, account::msg::LoginReply, u16{4});
        player.tap("onLoginClicked");
        return manager.getAccid();
    };
    player.sandbox().addAccount("robin", "Abc123");

    // Nothing has been chosen yet, so this is the device's guest account. Its id is compared again
    // at the end.
    const i32 guest = refusedAccount();
    signIn(player, "robin", "Abc123");
    const i32 signedIn = refusedAccount();
    EXPECT_NE(signedIn, guest);

    player.tap("onClickInputAccount");
    player.tap("onNewAccountRegist");
    fillIn(player, {"wren", "a", "a"});
    player.tap("onCreateAccountClicked");
    // Had the refused login left its ticket behind, the new account would go in with the id of the
    // earlier one.
    EXPECT_NE(refusedAccount(), signedIn);

    player.tap("onClickInputAccount");
    player.tap("onReturnBackClicked");
    player.tap("onClickInputAccount");
    player.wait(3);
    player.shot("account_tall");
    // Queued before the tap, so that a login message following the guest request is refused as
    // well and the player does not leave the screen.
    player.sandbox().replyNext(account::msg::Login, account::msg::LoginReply, u16{4});
    EXPECT_EQ(requestAfter(player, "onGuestAccountLoginClicked").url,
              "/guest?macaddr=02%3A00%3A00%3A00%3A00%3A01&devid=pilot-device&version=1.0.0" + kDevice);
    // The same device gets the same guest back, even after two other accounts were used in
    // between.
    EXPECT_EQ(manager.getAccid(), guest);
    player.tap("onReturnBackClicked");
    player.expectText("guest");
    player.expectNoText("wren");
    EXPECT_EQ(player.sandbox().httpRequests().front().url, "/server_list?srctype=0&version=1.0.0");
}

} // namespace

/*
 * Tests the sandbox's web side with a plain HTTP client: accounts and login tickets, guests and
 * channel users, and update packages. Web and game server share their state, so a ticket obtained
 * over HTTP is then used in a login over the game's wire protocol. Replies are JSON and are judged
 * mostly by their result field. As with the game server's tests, the fixture expects no recorded
 * errors at the end.
 */
#include "Tests/Sandbox/WireClient.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <json/json.h>

namespace sandbox {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct SandboxWeb : testing::Test {
    ~SandboxWeb() override { EXPECT_THAT(takeErrors(), IsEmpty()); }

    static Json::Value parse(const httplib::Result& response)
    {
        Json::Value reply;
        // A request that failed altogether or a body that is not JSON fails the test here and
        // gives a null value, so the caller can still index the reply.
        EXPECT_TRUE(response && Json::Reader().parse(response->body, reply));
        return reply;
    }

    Json::Value get(const std::string& url) { return parse(web.Get(url)); }

    Json::Value logIn(const std::string& account, const std::string& digest)
    {
        // The key is made with the same time that the address carries; if the two differed, the
        // server would work out another key and refuse it.
        return get(
            fmt::format("/baseinfo/?account={}&loginkey={}&curtime=17", account, loginKey(account, digest, "17")));
    }

    Sandbox server;
    // The address ends in a slash, which is cut off because the paths used with this client begin
    // with one.
    httplib::Client web{server.webAddress().substr(0, server.webAddress().size() - 1)};
};

TEST_F(SandboxWeb, OnlyTheRightKeyGetsATicketAndOnlyThatTicketLogsIn)
{
    server.addAccount("ann", "Abc123");
    EXPECT_EQ(logIn("bea", passwordDigest("Abc123"))["result"], 1);
    EXPECT_EQ(logIn("ann", passwordDigest("abc123"))["result"], 2);
    // The key is written out instead of computed, so an error in the helper that makes keys cannot
    // hide by appearing on both sides.
    const auto reply = get("/baseinfo/?account=ann&loginkey=5deeb4e3ae71a1301a01094f8ff7605b&curtime=17");
    ASSERT_EQ(reply["result"], 0);

    WireClient client(server);
    const auto enter = [&](const std::string& ticket) {
        const auto time = static_cast<u32>(std::stoul(reply["valid_time"].asString()));
        const auto id = reply["accid"].asUInt();
        return client.ask(10001, id, time, std::to_string(id), ticket, "", u16{19}, "", u16{0}).at(0).payload;
    };
    // The account and time are genuine here and only the ticket is wrong, so the refusal is due to
    // the ticket.
    EXPECT_EQ(enter("forged"), (Bytes{0, 2}));
    EXPECT_EQ(enter(reply["login_ticket"].asString()), (Bytes{0, 1, 0}));
    EXPECT_EQ(logIn("ann", passwordDigest("Abc123"))["login_history"],
              fmt::format("3,Starfall,19,127.0.0.1,{}\n", server.gamePort()));
}

TEST_F(SandboxWeb, AccountsAreCreatedOnceAndChangeTheirPassword)
{
    const auto oldDigest = passwordDigest("old");
    const auto newDigest = passwordDigest("new");
    const auto create = [&] {
        // The ampersand in the name is escaped so that it does not end the field. The key below is
        // made from the decoded name, a&b, which shows that the server decodes it too.
        const auto form = fmt::format("account=a%26b&password={}&phoneNum=", oldDigest);
        return parse(web.Post("/create/", form, "application/x-www-form-urlencoded"))["result"];
    };
    const auto change = [&] {
        return get(fmt::format("/change_password?account=a%26b&loginkey={}&newpassword={}&curtime=1",
                               loginKey("a&b", oldDigest, "1"), newDigest))["result"];
    };
    EXPECT_EQ(create(), 0);
    EXPECT_EQ(create(), 1);
    EXPECT_EQ(change(), 0);
    // The second change still signs with the old password, which the first one has replaced, so it
    // is refused.
    EXPECT_EQ(change(), 2);
}

TEST_F(SandboxWeb, GuestsAndChannelUsersKeepTheirAccounts)
{
    const auto guest = get("/guest?devid=one");
    EXPECT_EQ(guest["result"], 1);
    EXPECT_EQ(get("/guest?devid=one"), guest);
    EXPECT_NE(get("/guest?devid=two")["account"], guest["account"]);
    // The password given to a guest already has the form of a digest and goes into the key
    // unchanged.
    EXPECT_EQ(logIn(guest["account"].asString(), guest["password"].asString())["result"], 0);

    const auto user = get("/loginmi?uid=7&sessionid=a&devid=one")["accid"];
    // The session and the device differ, yet the account is the same: it hangs on the uid alone.
    EXPECT_EQ(get("/loginmi?uid=7&sessionid=b&devid=two")["accid"], user);
    EXPECT_EQ(logIn("/loginmi/7", "")["result"], 2) << "an empty password does not open a channel's account";
}

TEST_F(SandboxWeb, APackageIsOfferedUntilTheClientHasIt)
{
    const std::string check = "/update_info?package_id=p&project_id=1&cversion=1.0&notice_type=1&src_type=0&rversion=";
    server.offerUpdate({.packages = {{.files = {{"note.txt", "fresh content"}}}}});
    // Applies to one request, so the same check succeeds right after it.
    server.replyNextHttp("/update_info", 503);
    EXPECT_EQ(web.Get(check + "1")->status, 503);
    EXPECT_EQ(get(check + "1")["urllist"], fmt::format("2,0,1.2 MB,{}packages/2/patch.zip\n", server.webAddress()));
    EXPECT_EQ(get(check + "2")["resource_result"], 0);
    EXPECT_EQ(server.httpRequests().back().url, check + "2");

    // The first download breaks off and fails as a whole, and the next one is complete.
    server.cutNextDownload();
    EXPECT_FALSE(web.Get("/packages/2/patch.zip"));
    const auto download = web.Get("/packages/2/patch.zip");
    ASSERT_TRUE(download);
    // PK is how a zip file begins. The text can be found in the raw bytes, so the entry is stored
    // uncompressed.
    EXPECT_THAT(download->body, AllOf(StartsWith("PK"), HasSubstr("note.txt"), HasSubstr("fresh content")));
}

} // namespace
} // namespace sandbox

/*
 * Checks how the shell takes in its account data: the saved account file, the account server's
 * JSON reply and one line of the server list. The account file cases write into the user folder of
 * their own Stage and read the file back through load. The other two hand text straight to the
 * parser, so they touch no file and no network.
 */
#include "Engine/services/Files.h"
#include "Game/shell/account/AccountFile.h"
#include "Game/shell/account/AccountServer.h"
#include "Game/shell/login/QOR_ServerZoneDetail.h"
#include "Tests/Support/stage/Stage.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(AccountFile, HoldsOnlyADigestAndOnlyForItsOwner)
{
    Stage stage;
    const std::string path = stage.userFolder() + "userData.bin";
    // The password goes in as plain text, and save stores its MD5 digest, which load then marks
    // with passwordIsDigest.
    AccountFile{{"robin", "abc"}, 19, 6}.save();

    const AccountFile stored = AccountFile::load().value();
    EXPECT_EQ(stored.login.account, "robin");
    EXPECT_EQ(stored.login.password, "9098b617171e5464c43a69093fed6963");
    EXPECT_TRUE(stored.login.passwordIsDigest);
    EXPECT_EQ(std::pair(stored.lastServer, stored.previousServer), std::pair(19, 6));
    // 0600 lets the owner read and write the file and gives nobody else access.
    EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0600));

    const std::string bytes = engine::files::read(path).value();
    EXPECT_EQ(bytes.find("robin"), std::string::npos);
    // Cuts the file at each length from 0 to one byte short of whole. None may load, so a write
    // that broke off is not taken for an account.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        engine::files::write(path, bytes.substr(0, length));
        EXPECT_FALSE(AccountFile::load()) << "cut to " << length;
    }
}

TEST(AccountFile, KeepsAChannelsEmptyLinesAndReadsAPlainPassword)
{
    Stage stage;
    AccountFile{{}, 4, 0}.save();
    const AccountFile channel = AccountFile::load().value();
    // An empty password stays empty and is not turned into the digest of an empty text.
    EXPECT_EQ(channel.login.password, "");
    EXPECT_FALSE(channel.login.passwordIsDigest);
    EXPECT_EQ(channel.lastServer, 4);

    // Here abc is read as a plain password and hashed only by passwordDigest. "3x" gives server 3,
    // because the number ends at the first character that is not a digit.
    const AccountFile plain = AccountFile::resolvUserData("robin\nabc\n0\n3x\n\n").value();
    EXPECT_EQ(account::passwordDigest(plain.login), "9098b617171e5464c43a69093fed6963");
    EXPECT_EQ(plain.lastServer, 3);
}

TEST(AccountServer, AReplyWithoutANumberAsItsResultIsAFailure)
{
    // The status is 200 throughout, so only the body can cause the failure. The 5000 open brackets
    // check that deep nesting ends in a failure and not in a crash.
    for (const std::string& body : {std::string(), std::string("<html>"), std::string("[0]"), std::string("{}"),
                                    std::string(R"({"result": "ok"})"), std::string(R"({"result": null})"),
                                    std::string(R"({"result": {}})"), std::string(5000, '[')})
        EXPECT_FALSE(account::readReply({.status = 200, .body = body})) << body.substr(0, 20);
    // The body alone would pass; the status makes it a failure.
    EXPECT_FALSE(account::readReply({.status = 500, .body = R"({"result": 0})"}));
    EXPECT_EQ(account::readReply({.status = 200, .body = R"({"result": 2})"}).value().result, 2);
}

TEST(ServerLine, NeedsAllItsCommasAndItsLineFeed)
{
    const auto server = make<QOR_ServerZoneDetail>();
    // Five fields need four commas: the third line has three, and the fourth lacks only its line
    // feed.
    for (const char* line : {"", "\n", "2,Dawn,7,host\n", "2,Dawn,7,host,80"})
        EXPECT_FALSE(server->resolvWithString(line)) << line;

    // The leading 2 reads as busy, 7x as ID 7, and the carriage return does not disturb the port.
    ASSERT_TRUE(server->resolvWithString("2,Old Harbour,7x,game.example,8001\r\n"));
    EXPECT_TRUE(server->isBusy());
    EXPECT_EQ(server->getServerName(), "Old Harbour");
    EXPECT_EQ(server->getServerID(), 7);
    EXPECT_EQ(server->getServerIp(), "game.example");
    EXPECT_EQ(server->getServerPort(), 8001);
}

} // namespace

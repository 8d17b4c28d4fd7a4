/*
 * Tests the sandbox server from outside, over its own wire format and without the game client. A
 * WireClient sends framed requests and returns the messages that come back, which are compared
 * byte for byte, so the order of pushes and replies is part of what is checked. The server's clock
 * is set by hand, which makes answers that depend on time exact. The sandbox collects errors in a
 * shared list that takeErrors empties; a test that provokes errors must take them itself, because
 * the fixture expects none at its end.
 */
#include "Tests/Sandbox/WireClient.h"

#include <gmock/gmock.h>

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Messages = std::vector<Message>;

constexpr u32 kNow = 1'700'000'000;

struct SandboxGame : testing::Test {
    explicit SandboxGame(PlayerKind kind = PlayerKind::New) : server(kind) { server.setTime(kNow); }
    // Runs before the members are destroyed, so it judges the errors of the test itself and not
    // those of the shutdown.
    ~SandboxGame() override { EXPECT_THAT(takeErrors(), IsEmpty()); }

    // Declared ahead of the client, which is built on it and is destroyed first.
    Sandbox server;
    WireClient client{server};
};

struct SandboxVeteran : SandboxGame {
    // The login's replies are used up here, so a later drain returns just what the test itself has
    // caused.
    SandboxVeteran() : SandboxGame(PlayerKind::Veteran) { client.logIn(); }

    // Returns the messages that a change to the player sends without a request, in the order sent.
    Messages pushesOf(std::function<void(Player&)> change)
    {
        server.adjust(std::move(change));
        return client.drain();
    }
};

TEST(SandboxWriter, WritesEachKindOfFieldAndReaderTakesItBack)
{
    enum class Kind : u16 { Big = 0x0102 };
    const std::map<u8, std::string> names{{7, "a"}};
    const auto bytes = encode(true, i16{-2}, u64{1} << 32, Kind::Big, "", std::vector<u16>{3, 4}, names,
                              [](Writer& out) { out.put(u8{9}); });
    // Numbers are written with the high byte first: -2 is ff fe, and 1 << 32 takes eight bytes.
    // Strings, vectors and maps begin with a u16 count, so the empty string is 0, 0. A function's
    // output is appended as it is, without a count.
    EXPECT_EQ(bytes,
              (Bytes{1, 0xff, 0xfe, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 2, 0, 3, 0, 4, 0, 1, 7, 0, 1, 'a', 9}));

    Reader reader(bytes);
    EXPECT_TRUE(reader.get<bool>());
    EXPECT_EQ(reader.get<i16>(), -2);
    reader.skip<u64, Kind, std::string>();
    EXPECT_THAT(reader.get<std::vector<u16>>(), ElementsAre(3, 4));
    // Left are the map's count (2), its key (1), the string's length (2) and letter (1), and the
    // final 9 (1), which makes 7 bytes.
    EXPECT_EQ(reader.remaining(), 7u);
}

TEST_F(SandboxGame, AnswersSplitAndJoinedFramesInOrder)
{
    // The length counts the whole frame, itself included. The 11 bytes are a full frame of 5 and
    // the first 6 bytes of a frame of 7, so the second request can be answered only after the next
    // write brings its last byte.
    client.write({0x00, 0x05, 0x00, 0x27, 0x1d, 0x00, 0x07, 0x00, 0x30, 0x0d, 0x00});
    EXPECT_EQ(client.read(), (Message{10014, {0x65, 0x53, 0xf1, 0x00}}));
    // The unfinished frame is not counted until it is complete: 5 bytes now, and 5 + 7 = 12 later.
    // The replies have 5 bytes of header each and 4 and 1 of payload, so 15 are sent.
    EXPECT_EQ(server.traffic().received, 5u);
    client.write({0x00});
    EXPECT_EQ(client.read(), (Message{12302, {2}}));
    EXPECT_EQ(server.traffic().received, 12u);
    EXPECT_EQ(server.traffic().sent, 15u);
}

TEST_F(SandboxGame, ReportsMalformedRequests)
{
    const std::pair<Message, const char*> cases[] = {
        {{1, {}}, "unknown"},
        {{10013, {0}}, "left over"},
        {{10018, {0, 0, 0, 1, 0, 9, 'x'}}, "too short"},
        {{10101, {}}, "before the login"},
        {{10003, {}}, "before the login"},
    };
    for (const auto& [request, complaint] : cases) {
        // The bytes are put one at a time because a vector would be written with its count in
        // front, which would change the malformed payload.
        client.ask(request.id, [&payload = request.payload](Writer& out) {
            for (const u8 byte : payload)
                out.put(byte);
        });
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(complaint)));
    }

    // A length of 2 cannot even cover the header, so nothing after it could be framed. The link is
    // closed, whereas the complaints above left it usable.
    client.write({0x00, 0x02, 0x00, 0x27, 0x1d});
    EXPECT_EQ(client.read(), std::nullopt);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("length 2")));
}

TEST_F(SandboxGame, ARoleIsMadeOnceAndKeptPerServer)
{
    // Set before the role is made, to show at the end that making the role keeps what the player
    // already has.
    server.adjust([](Player& player) { player.role.coin = 7; });
    EXPECT_EQ(client.logIn("ann", 3), (Messages{{10002, {0, 3}}})) << "a closed server";
    EXPECT_EQ(client.logIn(), (Messages{{10002, {0, 1, 0}}}));
    // A refused name does not use up the one creation: "Ann" still succeeds after it, and "Bea"
    // then fails because the role exists.
    EXPECT_EQ(client.ask(10003, "Wanderer", u8{1}, u32{5}), (Messages{{10004, {3}}}));
    EXPECT_EQ(client.ask(10003, "Ann", u8{1}, u32{5}), (Messages{{10004, {1}}}));
    EXPECT_EQ(client.ask(10003, "Bea", u8{1}, u32{5}), (Messages{{10004, {2}}}));
    EXPECT_EQ(server.role().coin, 7u);

    server.dropLink();
    EXPECT_EQ(client.read(), std::nullopt);
    WireClient again(server);
    EXPECT_EQ(again.logIn(), (Messages{{10002, {0, 1, 1, 0, 0}}}));
    // The role belongs to the server it was made on, so the same account finds none on server 2.
    EXPECT_EQ(again.logIn("ann", 2), (Messages{{10002, {0, 1, 0}}}));
}

TEST_F(SandboxVeteran, TheRoleRecordIsFollowedByTheMaxima)
{
    const auto replies = client.ask(10101);
    ASSERT_EQ(replies.size(), 2u);
    // The name is the one part that varies in length; everything else in the record adds up to 124
    // bytes.
    EXPECT_EQ(replies[0].payload.size(), 124 + server.role().name.size());
    EXPECT_EQ(replies[1], (Message{10186, {120, 20}}));
    EXPECT_EQ(server.role().level, 60);
}

TEST_F(SandboxVeteran, EachControlAppliesToOneMessage)
{
    const Messages usual{{10133, {1}}};
    // Both controls wait for the same message, but a message uses up one of them: the first answer
    // is replaced, the second withheld, and the third comes as usual.
    server.replaceNext(10133, u8{5});
    server.withholdNext(10133);
    EXPECT_EQ(client.ask(10132), (Messages{{10133, {5}}}));
    EXPECT_THAT(client.ask(10132), IsEmpty());
    EXPECT_EQ(client.ask(10132), usual);
    server.sendWithheld();
    EXPECT_EQ(client.drain(), usual);

    const auto gold = server.role().gold;
    // The prepared reply stands in for the handling of the request, so no gold is paid although a
    // receipt was sent.
    server.replyNext(10190, 10191, u8{2});
    EXPECT_EQ(client.ask(10190, "receipt", u32{1}, "", "", u8{1}), (Messages{{10191, {2}}}));
    EXPECT_EQ(server.role().gold, gold);
    EXPECT_EQ(server.requests(10132).size(), 3u);
}

TEST_F(SandboxVeteran, GoldIsPaidFromTheBonusFirstAndNeverInPart)
{
    const auto pushes = pushesOf([](Player& player) {
        player.role.gold = 10;
        player.role.goldBonus = 5;
        // 16 is more than the 15 held in both, so nothing is taken and nothing is sent. Paying 8
        // uses the 5 of the bonus and then 3 of the gold, leaving 0 and 7.
        EXPECT_FALSE(player.pay(Currency::Gold, 16));
        EXPECT_TRUE(player.pay(Currency::Gold, 8));
    });
    EXPECT_EQ(pushes, (Messages{{10112, {0, 0, 0, 0}}, {10111, {0, 0, 0, 7}}}));
}

TEST_F(SandboxVeteran, ExperienceAnnouncesEveryLevelAndStopsAtTheLast)
{
    const auto levels = tables().rows("role_level_up.xml", "role|level");
    const auto toFourth = tables().find("role_level_up.xml", "role|level", "value", 3).value().get<u64>("exp");
    // Done in a call of its own, so that its messages are not mixed with those of the gain checked
    // next.
    pushesOf([](Player& player) { player.setLevel(1); });
    EXPECT_EQ(pushesOf([&](Player& player) { player.gainExperience(toFourth); }),
              (Messages{{10108, encode(toFourth)}, {10107, {0, 2}}, {10107, {0, 3}}, {10107, {0, 4}}}));

    // Far more than the table asks for; the level must stop at the table's last row and not run
    // past it.
    pushesOf([](Player& player) { player.gainExperience(u64{1} << 60); });
    EXPECT_EQ(server.role().level, levels.back().get<u16>("value"));
}

TEST_F(SandboxVeteran, EnergyComesBackWithTimeUpToItsMaximum)
{
    const auto energyAt = [&](u32 time) {
        server.setTime(time);
        return client.ask(10013).front();
    };
    const auto pushes = pushesOf([](Player& player) {
        EXPECT_FALSE(player.spend(Stamina::Energy, 97));
        // The role starts with 96 energy, so 97 is refused and 6 leaves 90. The message also
        // carries the time of the next point, 360 seconds on.
        EXPECT_TRUE(player.spend(Stamina::Energy, 6));
    });
    EXPECT_EQ(pushes, (Messages{{10114, encode(u16{90}, kNow + 360)}}));
    EXPECT_EQ(energyAt(kNow + 359).id, 10014);
    // 725 seconds bring two points, at 360 and 720. The 5 seconds over are not lost: the next
    // point is due at 1080, not at 1085. At the maximum there is no next point, so the time is 0.
    EXPECT_EQ(energyAt(kNow + 725), (Message{10114, encode(u16{92}, kNow + 1080)}));
    EXPECT_EQ(energyAt(kNow + 99'999), (Message{10114, encode(u16{120}, u32{0})}));
}

TEST_F(SandboxVeteran, AReceiptPaysOnceAndRaisesTheVipLevel)
{
    const auto redeem = [&](const char* receipt, u32 package) {
        // The result is the first byte of the last message, since other messages may come ahead of
        // the reply.
        return client.ask(10190, receipt, package, "", "", u8{1}).back().payload.front();
    };
    pushesOf([](Player& player) { player.setVipLevel(0); });
    const auto before = server.role();
    // A receipt refused for its unknown package is not used up, so "a" still pays for package 1
    // once and is then refused as a repeat.
    EXPECT_EQ(redeem("a", 999), 2);
    EXPECT_EQ(redeem("a", 1), 1);
    EXPECT_EQ(redeem("a", 1), 3);
    EXPECT_EQ(redeem("b", 1), 1);

    const auto after = server.role();
    EXPECT_EQ(after.gold - before.gold, 120u);
    EXPECT_EQ(after.goldBonus - before.goldBonus, 60u + 100u)
        << "only the first purchase is doubled, and the first payment brings the first recharge gift's gold";
    EXPECT_EQ(after.vipLevel, 1);
}

TEST(SandboxTables, WhatIsMissingOrDoesNotFitIsAnError)
{
    const Row richest = tables().rows("vip_limit.xml", "rolevip|vip").back();
    EXPECT_EQ(richest.get("absent", 4), 4);
    EXPECT_THAT(takeErrors(), IsEmpty());

    // Without a default, an absent field is an error, and so is a value too large for the type
    // asked for. The reads go on regardless, so the three errors can be checked together and in
    // order.
    richest.get<u32>("absent");
    richest.get<u8>("lvuppay");
    EXPECT_THAT(tables().rows("absent.xml", "a|b"), IsEmpty());
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("\"absent\""), HasSubstr("lvuppay"), HasSubstr("absent.xml")));
}

} // namespace
} // namespace sandbox

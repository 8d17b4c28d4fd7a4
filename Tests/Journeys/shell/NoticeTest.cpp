#include "Game/social/broadcast/BroadcastIds.h"
#include "Game/social/broadcast/QOR_SystemRemoteMsg.h"
#include "Game/social/notice/NoticeIds.h"
#include "Game/social/notice/QOR_NoticeData.h"
#include "Game/social/notice/QOR_NoticeMain.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

QOR_MsgBuffer bufferOf(const auto&... fields)
{
    QOR_MsgBuffer buffer;
    buffer.writeFields(fields...);
    return buffer;
}

TEST(Notice, CoversHomeAfterTheLoginAndOpensAgainFromTheCityBar)
{
    for (const float height : {960.f, 1136.f}) {
        Pilot player(Start::Veteran, {.screen = {640, height}, .keepNotice = true});
        player.expectText("Welcome to Miravo!");
        EXPECT_FALSE(player.canTap("onEntranceClicked"));
        player.shot(fmt::format("notice_{}", height));
        player.tap("onNextClicked");
        EXPECT_FALSE(player.find<QOR_NoticeMain>());

        player.tap("onMoreClicked");
        player.shot(fmt::format("more_panel_{}", height));
        player.tap("onNoticeClicked");
        player.tap("onNextClicked");
        EXPECT_FALSE(player.canTap("onNoticeClicked"));
    }
}

TEST(Notice, TheSecondEntryIsShownAndFurtherOnesAreReadPast)
{
    Pilot player(Start::Veteran);
    auto reply = bufferOf(u8(1), std::vector<u32>{40, 41, 90}, u16(3), u32(41), "a"s, "first"s, u32(45), "b"s,
                          "second"s, u32(99), "c"s, "third"s);
    auto& data = instance<QOR_NoticeData>();
    data.deliver(notice::msg::ListReply, reply);
    EXPECT_EQ(data.getNotice(), "second");
    EXPECT_EQ(data.getNoticeID(), 45u);
    EXPECT_EQ(reply.remaining(), 0u);

    data.sendMessageNotice();
    EXPECT_EQ(player.sandbox().requests(notice::msg::List).back(), (sandbox::Bytes{0, 0, 0, 45}));
}

TEST(Broadcasts, CrossTheBarOneAfterAnotherAndOneWithoutTextHoldsNoneUp)
{
    Pilot player(Start::Veteran);
    auto& server = player.sandbox();
    server.push(broadcast::msg::Literal, "Maintenance tonight"s);
    server.push(broadcast::msg::Template, u16(999));
    server.push(broadcast::msg::PartnerGained, "Nobody"s, u16(0), u16(1), u32(987654));
    player.push(broadcast::msg::FilledTemplate, u16(3), u16(3), u8(246), "Ash"s, u8(245), u8(1), u8(242), u16(7));

    player.wait(4);
    player.expectText("Maintenance tonight");
    EXPECT_FALSE(player.sees("arena rank"));
    player.wait(7.8f);
    EXPECT_FALSE(player.sees("Maintenance tonight"));
    player.expectText("has won a fight for arena rank");
    player.shotNow("broadcast_960");

    player.wait(5);
    server.push(broadcast::msg::Template, u16(1));
    player.waitForText("The world boss has appeared!", 5);
}

TEST(Broadcasts, NameWhatAPlayerFoundAndWhere)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    const auto textOf = [](MessageId id, QOR_MsgBuffer message) {
        auto& queue = instance<QOR_SystemRemoteMsg>();
        queue.deliver(id, message);
        const auto queued = queue.popFront();
        return queued ? queued->getDisplayString() : "";
    };
    const auto dropIn = [](u32 stage) { return bufferOf("Ash"s, u32(30001), u8(2), stage, u32(10101)); };
    using testing::MatchesRegex;

    EXPECT_THAT(textOf(broadcast::msg::Drop, dropIn(1010102)),
                MatchesRegex(".ff6300.Ash. searched .00ff00.+-Nibbled Fields. and found .+Evolution Stone x2.!"));
    EXPECT_EQ(textOf(broadcast::msg::Drop, dropIn(1010201)), "") << "the stage lies in another chapter";
    EXPECT_THAT(textOf(broadcast::msg::ItemGained, bufferOf("Ash"s, u16(30001), u8(1), u8(0), u16(1))),
                MatchesRegex(".ff6300.Ash. has obtained .+Evolution Stone.*"));

    player.push(broadcast::msg::PartnerGained, "Ash"s, u16(0), u16(1), u32(1010));
    player.wait(3);
    player.expectText("has been joined by");
    player.shotNow("broadcast_1136");
}

TEST(Broadcasts, AFullQueueIgnoresFurtherOnes)
{
    Pilot player(Start::Veteran);
    auto& queue = instance<QOR_SystemRemoteMsg>();
    for (int number = 1; number <= 52; ++number) {
        auto message = bufferOf(std::to_string(number));
        queue.deliver(broadcast::msg::Literal, message);
    }
    std::string last;
    while (const auto message = queue.popFront())
        last = message->getDisplayString();
    EXPECT_EQ(last, "51");
}

TEST(Broadcasts, MarkersTakeTheValuesInOrder)
{
    const struct {
        const char* pattern;
        QOR_MsgBuffer values;
        const char* shown;
    } cases[] = {
        {"[r] [x] [s]", bufferOf(u16(3), u8(246), "A"s, u8(241), u8(200), u8(243), i32(-5)),
         "{ff6300|A} 200 {00ff00|-5}"},
        {"a[b[x][x]c[", bufferOf(u16(1), u8(244), i64(1) << 40), "ab1099511627776c"},
        {"[x]!", bufferOf(u16(2), u16(1234), u8(242), u16(7)), "7!"},
        {"[r] as it is", bufferOf(u16(0)), "[r] as it is"},
    };
    for (auto [pattern, values, shown] : cases) {
        const auto message = make<QOR_SystemRemoteMsgParam>();
        message->setTemplateString(pattern);
        message->readMsgBuffer(values);
        EXPECT_EQ(message->getDisplayString(), shown);
    }
}

} // namespace

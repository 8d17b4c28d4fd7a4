/*
 * Feeds reward payloads in their several wire forms to the client's readers and compares the
 * resulting lists as short strings. `fromHex` makes the bytes and `describe` the strings, so a
 * case is one line of a table. The last test takes its bytes from the sandbox's writers instead,
 * which ties both ends to the same layout.
 */
#include "Sandbox/world/Reward.h"

#include "Game/core/reward/QOR_RewardInfo.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

namespace {

using Info = QOR_RewardInfo;
using Read = void (Info::*)(QOR_MsgBuffer&);

// Spaces only group the digits for the eye. The rest must be an even number of hex digits, as they
// are taken in pairs.
QOR_MsgBuffer fromHex(std::string digits)
{
    std::erase(digits, ' ');
    std::vector<u8> bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2)
        bytes.push_back(u8(std::stoi(digits.substr(at, 2), nullptr, 16)));
    return QOR_MsgBuffer(bytes);
}

/// "i7x2 p9x1 " for two of item 7 and one of partner 9.
std::string describe(const RewardList& rewards)
{
    std::string text;
    for (const auto& entry : rewards)
        text += fmt::format("{}{}x{} ", entry->getType() == RewardType::Item ? 'i' : 'p', entry->getValue(),
                            entry->getCount());
    return text;
}

TEST(Reward, EveryFormIsReadToItsEndAndReplacesOrAppends)
{
    // Pointers to members let one table drive the five readers, which share a signature.
    constexpr Read full = &Info::readMsgBuffer, battle = &Info::readMsgBufferReward,
                   view = &Info::readMsgBufferRewardView, shortView = &Info::readMsgBufferRewardView2,
                   mail = &Info::readMsgBufferMailReward;
    // In the first row the item 0008 has amount zero and is left out, as are the zero amounts of
    // the second row. The battle form keeps them, as in "i30007x0" and "i7x0". The bytes written
    // as ff stand where the reader must skip, so reading them by mistake would show up as huge
    // amounts.
    const struct {
        Read read;
        const char* bytes;
        const char* expected;
    } cases[] = {
        {full, "00000001 00000002 ffffffff 00000003 00000004 0002 0007ffff0005 000800000000 0001 ffffffff0009",
         "i30007x1 i30005x2 i30008x3 i30006x4 i7x5 p9x1 "},
        {full, "00000000 00000032 00000000 00000000 00000000 0000 0000", "i30005x50 "},
        {battle, "00000000 00000002 0001 ffffffffffff ffffffff 0001 000700000000 0001 000000000009 00000004",
         "i30007x0 i30005x2 i7x0 p9x1 i30006x4 "},
        // What a short payload lacks was not granted.
        {full, "00000005", "i30007x5 "},
        {battle, "00000005", "i30007x5 i30005x0 i30006x0 "},
        {view, "01 00010000", "p1x1 i30007x65536 "},
        {view, "02 00000002", "p1x1 i30008x2 "},
        {view, "03 00000003", "p1x1 i30006x3 "},
        {view, "04 00000004", "p1x1 i30005x4 "},
        {view, "05 00000005", "p1x1 "},
        {view, "06 0007 0002", "p1x1 i7x2 "},
        {view, "07 0009 0002", "p1x1 p9x2 "},
        {view, "08 00000008", "p1x1 i0x8 "},
        {view, "09", "p1x1 "},
        {shortView, "06 0007 0002", "p1x1 i7x2 "},
        {shortView, "01 0009 0002", "p1x1 p9x2 "},
        {mail, "0001 0007 00010000 0001 0009 00000002", "p1x1 i7x65536 p9x2 "},
    };
    for (const auto& [read, bytes, expected] : cases) {
        const auto info = make<Info>();
        // This entry tells replacing from appending: "p1x1" is gone after the full and battle
        // forms and still leads the list after the view and mail forms.
        info->getRewardArray().push_back(QOR_RewardData::create(RewardType::Partner, 1, 1));
        QOR_MsgBuffer buffer = fromHex(bytes);
        std::invoke(read, *info, buffer);
        EXPECT_EQ(describe(info->getRewardArray()), expected) << bytes;
        // Bytes left over would mean that the reader lost its place, even if the list looks right.
        EXPECT_EQ(buffer.remaining(), 0u) << bytes;
    }
}

TEST(Reward, TheMailFormReadsPastAListThatIsNotWanted)
{
    QOR_MsgBuffer buffer = fromHex("0001 0007 00000003 0001 0009 00000002");
    RewardList partners;
    // The items have no list to go to, but their bytes must still be consumed, or the partner
    // count would be read from the middle of an item.
    Info::readMsgBufferMailReward(buffer, nullptr, &partners);
    EXPECT_EQ(describe(partners), "p9x2 ");
}

TEST(Reward, TheSandboxWritesWhatTheClientReads)
{
    const sandbox::Reward reward{
        .coin = 1, .experience = 2, .gold = 3, .badge = 4, .items = {{7, 5}}, .partners = {{9, 2}}};
    const auto readAll = [](Read read, const std::vector<sandbox::Writer>& payloads) {
        // One record takes the payloads in turn. The views arrive as several payloads, and their
        // rewards add up only because those forms append.
        const auto info = make<Info>();
        for (const auto& payload : payloads) {
            QOR_MsgBuffer buffer(payload.bytes());
            std::invoke(read, *info, buffer);
            EXPECT_EQ(buffer.remaining(), 0u);
        }
        return describe(info->getRewardArray());
    };
    const std::string counted = "i30007x1 i30005x2 i30008x3 i30006x4 i7x5 p9x2 ";

    // The full and battle forms give one partner per entry, so two of partner 9 come back as "p9x1
    // p9x1" and not as "p9x2".
    EXPECT_EQ(readAll(&Info::readMsgBuffer, {reward.asFull()}), "i30007x1 i30005x2 i30008x3 i30006x4 i7x5 p9x1 p9x1 ");
    EXPECT_EQ(readAll(&Info::readMsgBufferReward, {reward.asBattle()}), "i30007x1 i30005x2 i7x5 p9x1 p9x1 i30006x4 ");
    EXPECT_EQ(readAll(&Info::readMsgBufferMailReward, {reward.asMail()}), counted);
    EXPECT_EQ(readAll(&Info::readMsgBufferRewardView, reward.asViews()), counted);
    EXPECT_EQ(readAll(&Info::readMsgBufferRewardView2, reward.asShortViews()), counted);
}

} // namespace

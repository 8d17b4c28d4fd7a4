/*
 * Writes records and replies to bytes and reads them back, checking that a record read twice keeps
 * nothing of the first reading and that a reply takes no number when its first byte announces
 * none.
 */
#include "Game/arena/boss/BossIds.h"
#include "Game/arena/boss/QOR_PreBattleRecord.h"

#include <gmock/gmock.h>

namespace {

QOR_MsgBuffer previousRecord(u16 rank, u16 maxHp, const std::vector<std::pair<std::string, u64>>& entries,
                             const std::vector<std::string>& strings)
{
    QOR_MsgBuffer bytes;
    // The count goes before the entries by hand, as 16 bits, because each entry is written field
    // by field in the loop below.
    bytes.writeFields(rank, u16{1800}, maxHp, u16(entries.size()));
    for (const auto& [name, damage] : entries)
        bytes.writeFields(name, damage);
    bytes.writeFields(strings);
    return bytes;
}

TEST(PreBattleRecord, ASecondReadingReplacesBothListsAndLeavesTheRanksAtZero)
{
    const auto record = make<QOR_PreBattleRecord>();
    QOR_MsgBuffer first = previousRecord(4, 60'000, {{"Ann", 900}, {"Bo", 800}}, {"a", "b"});
    first.readFields(*record);
    QOR_MsgBuffer second = previousRecord(2, 65'535, {{"Cy", 700}}, {});
    second.readFields(*record);
    EXPECT_EQ(record->getRank(), 2);
    EXPECT_EQ(record->getMaxHp(), 65'535u);
    ASSERT_EQ(record->getEntries().size(), 1u);
    EXPECT_EQ(record->getEntries()[0]->getName(), "Cy");
    EXPECT_EQ(record->getEntries()[0]->getRank(), 0);
    EXPECT_TRUE(record->getStrings().empty());
    record->clear();
    EXPECT_EQ(std::tuple(record->getRank(), record->getSeconds(), record->getMaxHp(), record->getEntries().size()),
              std::tuple(0, 0, 0u, 0u));
}

TEST(BossReplies, ABuffNumberOfAnUnknownKindReadsNoCount)
{
    struct Case {
        std::vector<u8> bytes;
        u16 number;
    };
    // Kinds 1 and 3 carry a big-endian number, so 0x27 0x10 is 0x2710, or 10,000. For 0 and 4 the
    // two bytes after the kind must stay unread.
    for (const Case& each :
         {Case{{1, 0, 5}, 5}, Case{{3, 0x27, 0x10}, 10'000}, Case{{0, 0, 5}, 0}, Case{{4, 0, 5}, 0}}) {
        QOR_MsgBuffer bytes(each.bytes);
        boss::BuffNumberReply reply;
        bytes.readFields(reply);
        EXPECT_EQ(reply.number, each.number) << int(each.bytes[0]);
        EXPECT_EQ(bytes.remaining(), each.number == 0 ? 2u : 0u);
    }
}

} // namespace

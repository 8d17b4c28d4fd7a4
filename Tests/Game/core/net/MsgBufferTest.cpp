/*
 * Checks the byte layout of requests and how the message buffer behaves when data runs out. One
 * test writes a request and reads the same bytes back; the others feed hand-made bytes that are
 * cut short or carry a count larger than the data. The next unread byte then shows how far the
 * buffer moved.
 */
#include "Game/core/net/QOR_ServerData.h"
#include "Game/core/net/QOR_SocketRequest.h"

#include <gmock/gmock.h>

namespace {

using Bytes = std::vector<u8>;
using testing::ElementsAre;

enum class Kind : u16 { Sword = 0x0102 };

struct Entry : QOR_ServerData {
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(id, name); }

    u16 id = 0;
    std::string name;
};

TEST(MsgBuffer, EachFieldTravelsInTheWidthOfItsType)
{
    QOR_SocketRequest request(10013);
    request.getBuffer().writeFields(true, i8(-1), Kind::Sword, i32(-2), u64(0x8000000000000001), "hi", std::string(),
                                    std::vector<u16>{7, 8});
    // clang-format off
    const Bytes expected{0, 33, 0, 0x27, 0x1D,
                         1, 0xFF, 1, 2, 0xFF, 0xFF, 0xFF, 0xFE, 0x80, 0, 0, 0, 0, 0, 0, 1,
                         0, 2, 'h', 'i', 0, 0, 0, 2, 0, 7, 0, 8};
    // clang-format on
    ASSERT_EQ(request.finish(), expected);

    // The finished request still has its header, so two bytes of length, one of zero and two of id
    // are skipped first.
    QOR_MsgBuffer buffer(expected);
    buffer.skip<u16, u8, u16>();
    std::tuple<bool, i8, Kind, i32, u64, std::string, std::string, std::vector<u16>> read{};
    // An empty string read as a field must overwrite what was there, whereas `readString` leaves
    // its target alone.
    std::get<6>(read) = "stale";
    EXPECT_TRUE(std::apply([&](auto&... fields) { return buffer.readFields(fields...); }, read));
    EXPECT_EQ(read, decltype(read)(true, -1, Kind::Sword, -2, 0x8000000000000001, "hi", "", {7, 8}));
}

TEST(MsgBuffer, AShortReadChangesNothing)
{
    QOR_MsgBuffer buffer(Bytes{9});
    u16 wide = 5;
    u8 narrow = 6;
    // One byte cannot fill the u16, and the u8 after it is not read either, although that byte
    // would do.
    EXPECT_FALSE(buffer.readFields(wide, narrow));
    EXPECT_EQ(wide, 5);
    EXPECT_EQ(narrow, 6);
    EXPECT_EQ(buffer.next<u8>(), 9);

    buffer.skipByte(4);
    EXPECT_FALSE(buffer.readU8(narrow));
    // Going back too far stops at the start, so the 9 is read again.
    buffer.backSkipByte(100);
    EXPECT_EQ(buffer.next<u8>(), 9);
}

TEST(MsgBuffer, AnEmptyOrOverlongStringConsumesOnlyItsCount)
{
    QOR_MsgBuffer buffer(Bytes{0, 0, 0, 3, 'a', 'b'});
    std::string text = "kept";
    // The first call takes the count 0, the second the count 3 with only two bytes left; 'a' stays
    // unread.
    EXPECT_FALSE(buffer.readString(text));
    EXPECT_FALSE(buffer.readString(text));
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(buffer.next<u8>(), 'a');
}

TEST(MsgBuffer, ListsStopAtTheirCountOrAtTheEndOfTheData)
{
    QOR_MsgBuffer counted(Bytes{2, 0, 0, 0, 1, 'a', 42});
    EXPECT_THAT((counted.readList<std::string, u8>()), ElementsAre("", "a"));
    EXPECT_EQ(counted.next<u8>(), 42);

    EXPECT_THAT(QOR_MsgBuffer(Bytes{0xFF, 0xFF, 0, 1, 0}).readList<u16>(), ElementsAre(1));

    RefList<Entry> entries;
    // The second entry has its id but only half a string count. It is kept with what was read, and
    // the result is false.
    EXPECT_FALSE(QOR_MsgBuffer(Bytes{0xFF, 0xFF, 0, 1, 0, 1, 'a', 0, 2, 0}).readFields(entries));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->name, "a");
    EXPECT_EQ(entries[1]->id, 2);
}

TEST(MsgBuffer, ForEachEndsWhenAnElementIsCutShort)
{
    QOR_MsgBuffer buffer(Bytes{0xFF, 0xFF, 0, 1, 0});
    std::vector<u16> values;
    // The lone last byte makes `next` yield 0, and only after that call does the loop end.
    buffer.forEach([&] { values.push_back(buffer.next<u16>()); });
    EXPECT_THAT(values, ElementsAre(1, 0));
}

} // namespace

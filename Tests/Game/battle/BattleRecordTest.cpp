/*
 * Parses one recorded battle from bytes and checks what the record prints and answers. The bytes
 * give a counted list of actors, a counted list of actions, the result, the two owners and two
 * round numbers, with multi-byte numbers big-endian. Positions are signed: the attacker here is
 * above zero and the defenders below. The tests read the record whole, cut short or altered by
 * deaths, and the last one checks the boss list of the battle setup instead.
 */
#include "Game/battle/replay/QOR_BattleInfo.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

// clang-format off
const std::vector<u8> kRecord = {
    0, 3,
    0, 0, 0, 1, 0, 0, 0, 2,  0, 0, 0x0F, 0xC8,  2,     0, 0, 0, 1, 0, 0, 0, 0,  0, 0, 0, 2, 0, 0, 0, 0,  0, 0, 0, 50,  3,  1, 4,
    0, 0, 0, 0, 0, 0, 0, 7,  0, 0, 0x0F, 0xC9,  0xFF,  0, 0, 0, 0, 0, 0, 0, 9,  0, 0, 0, 0, 0, 0, 0, 9,  0, 0, 0, 0,   0,  0, 1,
    0, 0, 0, 0, 0, 0, 0, 8,  0, 0, 0x03, 0xF2,  0xFB,  0, 0, 0, 0, 0, 0, 0, 9,  0, 0, 0, 0, 0, 0, 0, 9,  0, 0, 0, 0,   0,  0, 1,
    0, 2,
    0xFF, 6,    0, 0,                                            0,     0xFF, 0xFF, 0xFE, 0x0C,  0x50, 1,
    2,    207,  0, 7, 0xFF, 0xFE, 0xFD, 0xFC, 0xFB, 0xFA, 1,     0x9C,  0, 0, 0, 0,              0,    0,
    1,
    0, 0, 0, 0, 0, 0, 0, 5,  0, 2, 'A', 'l',  0, 24,  0, 0, 1, 0,
    0, 0, 0, 0, 0, 0, 0, 6,  0, 2, 'B', 'o',  0, 25,  0, 0, 2, 0,
    2, 5,
};
// clang-format on

RefPtr<QOR_BattleData> read(std::vector<u8> bytes)
{
    return QOR_MsgBuffer(std::move(bytes)).next<RefPtr<QOR_BattleData>>();
}

TEST(BattleRecord, IsReadWithItsLastActionFirstAndAtMostSixTargets)
{
    const auto record = read(kRecord);

    std::ostringstream dump;
    record->print(dump);
    // The id bytes 0 0 0 1 0 0 0 2 make 2^32 + 2 = 4294967298, so a 32-bit read would fail here.
    EXPECT_THAT(dump.str(),
                testing::StartsWith("result:1\n------------actors-----------\n"
                                    "m_nPetId=4294967298\tm_nPetTypeId=4040\tm_nPetPos=2\tm_nPetHp=4294967296\t"
                                    "m_nPetHpMax=8589934592\tm_nPetSp=50\tm_nPetRank=3\n"));
    // Action 207 names seven targets and the seventh, 1, is dropped. Its byte must still be
    // consumed, or 0x9C would not be read as the -100 that follows.
    EXPECT_THAT(dump.str(), testing::EndsWith("m_nPetPos=2\tm_nActionId=207\tm_nTargetPos=[-1,-2,-3,-4,-5,-6,]\t"
                                              "m_nAddSp=-100\tm_nAddHp=0\tm_nState=0\n"
                                              "m_nPetPos=-1\tm_nActionId=6\tm_nTargetPos=[]\t"
                                              "m_nAddSp=0\tm_nAddHp=-500\tm_nState=80\n"));
    EXPECT_EQ(record->getActors()[0]->getLevel(), 260);
    EXPECT_EQ(record->getActionByIndex(1)->getCurRound(), 1);
    EXPECT_EQ(record->getActionByIndex(2), nullptr);
    EXPECT_EQ(record->getAtker()->getName(), "Al");
    EXPECT_EQ(record->getDefer()->getFightPower(), 512u);
    EXPECT_EQ(record->getRound(), 2);
    EXPECT_EQ(record->getPerfectRound(), 5);
}

TEST(BattleRecord, CutShortAnywhereStillHasItsOwnersAndRound)
{
    // The last two bytes are the round and the perfect round. The longest cut leaves both out, so
    // the round must read as 0.
    for (std::size_t length = 0; length < kRecord.size() - 1; ++length) {
        const auto record = read({kRecord.begin(), kRecord.begin() + long(length)});
        ASSERT_TRUE(record->getAtker() && record->getDefer());
        EXPECT_EQ(record->getRound(), 0);
    }
}

TEST(BattleRecord, ListsTheDefendersByRisingPositionWithTheirFate)
{
    const auto record = read(kRecord);
    record->setActorDead(-1, true);
    // No actor stands at position 4, so this must change nothing: three actors less the one at -1
    // leave 2.
    record->setActorDead(4, true);

    const auto defenders = record->getDefPartners();
    ASSERT_EQ(defenders.size(), 2u);
    EXPECT_EQ(defenders[0]->getPos(), -5);
    EXPECT_TRUE(defenders[1]->getDead());
    EXPECT_EQ(record->getAtkPartners().at(0)->getTypeID(), 4040u);
    EXPECT_EQ(record->getCurActorNum(), 2);
}

TEST(BattleSetup, DropsABossListThatIsTooLong)
{
    const auto info = make<QOR_BattleInfo>();
    // One object takes the three lists in turn, so the seven-character one must also clear the
    // boss left by the first.
    for (const auto& [list, hasBoss] : {std::pair{"001000", true}, {"1111111", false}, {"000000", false}}) {
        info->setBossList(list);
        EXPECT_EQ(info->hasBoss(), hasBoss) << list;
    }
}

} // namespace

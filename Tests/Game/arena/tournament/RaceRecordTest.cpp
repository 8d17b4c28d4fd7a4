/*
 * Builds race records as bytes, reads them back and checks the scores, names and rounds drawn from
 * them. recordBytes() turns a list of rounds into parallel lists with one item per round, and
 * read() parses them into a fresh record. The sides may swap between rounds, so wins can be
 * counted by player or by side, and the tests pin down which of the two a method uses. A record
 * whose lists differ in length must act as if it had no rounds.
 */
#include "Game/arena/tournament/QOR_RaceRecord.h"
#include "Game/core/net/QOR_MsgBuffer.h"

#include <gmock/gmock.h>

namespace {

struct Round {
    std::string atk;
    std::string def;
    u32 atkId;
    u32 defId;
    bool atkWon;
};

/// The record's bytes, the latest round first as on the wire.
QOR_MsgBuffer recordBytes(const std::vector<Round>& latestFirst, u8 step = 1, std::size_t shortHeads = 0)
{
    QOR_MsgBuffer out;
    std::vector<std::string> atkNames;
    std::vector<std::string> defNames;
    std::vector<u64> uids;
    std::vector<u32> atkIds;
    std::vector<u32> defIds;
    std::vector<u64> powers;
    std::vector<u8> flags;
    std::vector<u32> heads;
    std::vector<u8> won;
    for (const Round& round : latestFirst) {
        atkNames.push_back(round.atk);
        defNames.push_back(round.def);
        // The latest round gets uid 100 and the one before it 101.
        uids.push_back(100 + uids.size());
        atkIds.push_back(round.atkId);
        defIds.push_back(round.defId);
        powers.push_back(5000);
        flags.push_back(1);
        heads.push_back(7);
        won.push_back(round.atkWon);
    }
    // Only the two head lists, both written from this one, lose items. The min keeps the unsigned
    // subtraction from wrapping when more are cut than exist.
    heads.resize(heads.size() - std::min(shortHeads, heads.size()));
    out.writeFields(atkNames, defNames, uids, atkIds, defIds, powers, powers, step, u8{3}, flags, flags, flags, flags,
                    heads, heads, won);
    return out;
}

RefPtr<QOR_RaceRecord> read(QOR_MsgBuffer bytes)
{
    auto record = make<QOR_RaceRecord>();
    bytes.readFields(*record);
    return record;
}

TEST(RaceRecord, ScoresFollowThePlayerAndRoundsFollowTheSides)
{
    // Ann attacks and wins the first round; the sides swap and Ann, now defending, wins again.
    const auto record = read(recordBytes({{"Bo", "Ann", 2, 1, false}, {"Ann", "Bo", 1, 2, true}}));
    int first = -1;
    int second = -1;
    EXPECT_EQ(record->getScore(first, second), 2);
    // Entry 0's attacker is Bo, who won neither round.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);

    // Rounds come out oldest first, with running scores by side. Ann attacks and wins, giving 1:0;
    // then Bo attacks and the defending side wins, giving 1:1, although both wins are Ann's.
    RefList<QOR_RaceRoundRecord> rounds;
    ASSERT_TRUE(record->resolvRaceRecord(rounds));
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[0]->getAtkName(), "Ann");
    EXPECT_EQ(std::pair(rounds[0]->getAtkScore(), rounds[0]->getDefScore()), std::pair(1, 0));
    EXPECT_EQ(rounds[1]->getAtkName(), "Bo");
    EXPECT_EQ(std::pair(rounds[1]->getAtkScore(), rounds[1]->getDefScore()), std::pair(1, 1));
    EXPECT_EQ(rounds[1]->getRecordUID(), 100u);

    int high = 0;
    int low = 0;
    std::string leader;
    std::string other;
    // Here the wins are counted by player again, so Ann leads 2:0.
    record->getResult(high, low, leader, other);
    EXPECT_EQ(std::tuple(high, low, leader, other), std::tuple(2, 0, "Ann", "Bo"));
    record->getName(leader, other);
    EXPECT_EQ(leader + "/" + other, "Ann/Bo");
    // The earliest round names the record's own sides.
    EXPECT_EQ(record->getAtkName(), "Ann");
    EXPECT_EQ(record->getLatestAtkName(), "Bo");
}

TEST(RaceRecord, ATieGoesToTheAttackerInTheResultAndToTheDefenderInTheNames)
{
    // Ann wins the earlier round and Bo the later, so both stand at 1 and only the tie rule picks
    // the leader.
    const auto tied = read(recordBytes({{"Ann", "Bo", 1, 2, false}, {"Ann", "Bo", 1, 2, true}}));
    int high = 0;
    int low = 0;
    std::string leader;
    std::string other;
    tied->getResult(high, low, leader, other);
    EXPECT_EQ(std::tuple(high, low, leader), std::tuple(1, 1, "Ann"));
    tied->getName(leader, other);
    EXPECT_EQ(leader, "Bo");
}

TEST(RaceRecord, ARecordWithoutRoundsOrWithUnevenListsHasNoNamesAndNoRounds)
{
    for (const auto& record : {read(recordBytes({})), read(recordBytes({{"Ann", "Bo", 1, 2, true}}, 1, 1))}) {
        // Starting from -1 shows that both scores are set to 0 even when there is nothing to
        // count.
        int first = -1;
        int second = -1;
        EXPECT_EQ(record->getScore(first, second), 0);
        EXPECT_EQ(std::pair(first, second), std::pair(0, 0));
        RefList<QOR_RaceRoundRecord> rounds;
        EXPECT_FALSE(record->resolvRaceRecord(rounds));
        std::string leader = "x";
        std::string other = "y";
        record->getName(leader, other);
        EXPECT_EQ(leader + other, "");
        // The uneven record does carry uid 100, but must not offer it.
        EXPECT_EQ(record->getLatestRecordUid(), 0u) << "a record without rounds cannot be replayed";
    }
    EXPECT_TRUE(read(recordBytes({}))->isWellFormed());
    EXPECT_FALSE(read(recordBytes({{"Ann", "Bo", 1, 2, true}}, 1, 1))->isWellFormed());
}

TEST(RaceRecord, AListOfRecordsDropsThoseWhoseListsDiffer)
{
    QOR_MsgBuffer bytes;
    bytes.writeU16(3);
    // The middle record is one item short in its head lists. Its bytes must still be consumed in
    // full, or the third record would be read from the wrong place.
    for (const std::size_t cut : {0, 1, 0}) {
        const QOR_MsgBuffer one = recordBytes({{"Ann", "Bo", 1, 2, true}}, 2, cut);
        for (const u8 byte : one.bytes())
            bytes.writeU8(byte);
    }
    EXPECT_EQ(QOR_RaceRecord::readRecords(bytes).size(), 2u);
}

TEST(RaceRecord, ReadingAgainReplacesEveryList)
{
    auto record = read(recordBytes({{"Ann", "Bo", 1, 2, true}, {"Ann", "Bo", 1, 2, true}}));
    QOR_MsgBuffer again = recordBytes({{"Cy", "Di", 3, 4, false}}, 4);
    again.readFields(*record);
    EXPECT_EQ(record->getRounds(), 1u);
    EXPECT_EQ(record->getAtkName(), "Cy");
    EXPECT_EQ(record->getStep(), 4);
    EXPECT_TRUE(record->isWellFormed());
}

} // namespace

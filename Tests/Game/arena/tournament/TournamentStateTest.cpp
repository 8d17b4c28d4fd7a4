/*
 * Feeds replies to the race interface through deliver() and checks the state that can then be
 * queried: group status, finalists, champion and fighter lists. info() builds one kind of reply,
 * and the last test writes another by hand. The interface lives for one test, so a reply meets the
 * state left by those sent before it in the same test.
 */
#include "Game/arena/tournament/QOR_PerfectRaceInterface.h"
#include "Tests/Support/TableTest.h"

namespace {

using namespace tournament;

class TournamentState : public TableTest {
protected:
    void deliver(MessageId id, QOR_MsgBuffer buffer) { race.deliver(id, buffer); }
    /// An info reply at that step, with finalists at these positions and that champion.
    void info(u8 step, const std::vector<u8>& positions = {}, const std::string& king = "")
    {
        QOR_MsgBuffer out;
        out.writeFields(step, u32{0}, u16{3}, u8{1}, u16(positions.size()));
        // A finalist's role id is 100 plus the position, so position 1 has id 101.
        for (const u8 position : positions)
            out.writeFields(u32{100u + position}, std::string("P"), u8{1}, u8{0}, u32{0}, position);
        out.writeFields(king, u8{3}, u8{0});
        deliver(msg::InfoReply, out);
    }

    QOR_PerfectRaceInterface race;
};

TEST_F(TournamentState, AGroupIsBeforeItsFightThenFightingThenOver)
{
    struct Case {
        u8 step;
        GroupStatus status;
    };
    // Each change is tried on both sides: steps 6 and 7 for the start of the fight, 7 and 8 for
    // its end.
    for (const Case each :
         {Case{1, GroupStatus::Unknown}, Case{2, GroupStatus::BeforeFight}, Case{6, GroupStatus::BeforeFight},
          Case{7, GroupStatus::Fighting}, Case{8, GroupStatus::Over}, Case{17, GroupStatus::Over},
          Case{18, GroupStatus::Over}, Case{23, GroupStatus::Over}}) {
        info(each.step);
        EXPECT_EQ(race.getGroupRaceStatus(3), each.status) << int(each.step);
    }
    EXPECT_EQ(race.getGroupRaceStatus(0), GroupStatus::Unknown);
    EXPECT_EQ(race.getGroupRaceStatus(10), GroupStatus::Unknown);
    info(7);
    EXPECT_TRUE(race.getIsLiving());
    info(18);
    EXPECT_FALSE(race.getIsLiving());
    EXPECT_TRUE(race.checkList());
}

TEST_F(TournamentState, AnInfoReplaysTheFinalistsAndAnEmptyChampionClearsTheOld)
{
    info(0, {1, 2, 15}, "Ashwick");
    EXPECT_EQ(race.getKingName(), "Ashwick");
    ASSERT_NE(race.queryFinalPlayerByPos(15), nullptr);
    // This reply has one finalist and no champion, so position 15 and the old name must both go.
    info(1, {1});
    EXPECT_EQ(race.getKingName(), "");
    EXPECT_EQ(race.getFinalists().size(), 1u);
    EXPECT_EQ(race.queryFinalPlayerByPos(15), nullptr);
    EXPECT_EQ(race.queryFinalPlayerByRoleID(101, 8)->getPos(), 1);
    EXPECT_EQ(race.queryFinalPlayerByRoleID(101, 0), nullptr);
}

TEST_F(TournamentState, PlayersOfAGroupOutsideOneToEightChangeNoList)
{
    RefList<QOR_RaceFighter> players;
    // Group 2 comes last, which shows that a valid reply still works after two that were ignored.
    for (const u8 group : {u8{0}, u8{9}, u8{2}}) {
        QOR_MsgBuffer out;
        out.writeFields(group, u16{1}, u32{7}, std::string("Ann"), u64{5}, u16{30}, u8{1}, u8{0}, u32{0});
        deliver(msg::FightListReply, out);
    }
    EXPECT_FALSE(race.queryFightPlayerListByGroupId(0, players));
    EXPECT_FALSE(race.queryFightPlayerListByGroupId(9, players));
    ASSERT_TRUE(race.queryFightPlayerListByGroupId(2, players));
    EXPECT_EQ(players.front()->getRoleName(), "Ann");
}

} // namespace

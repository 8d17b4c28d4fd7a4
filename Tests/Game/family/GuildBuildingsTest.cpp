/*
 * Checks the arithmetic and ordering behind the guild screens without building the screens: the
 * dungeon's chapter bonus, the order of blessings, the battle map's geometry and the ranking of
 * both sides. The functions under test are static and take plain values, so only the blessing test
 * needs a family, which it reads from a hand-written record.
 */
#include "Game/family/battle/QOR_FamilyBattleLayerFight.h"
#include "Game/family/battle/QOR_FamilyBattleLayerRank.h"
#include "Game/family/dungeon/QOR_LayerFamilyDungen.h"
#include "Game/family/dungeon/QOR_NodeFamilyChapter.h"
#include "Game/family/guild/QOR_FamilyInfoData.h"
#include "Tests/Support/TableTest.h"

namespace {

using testing::ElementsAre;

TEST(GuildDungeon, TheBonusStepsOneChapterAtATimeWithTheDungeonsLevel)
{
    // For chapters 1 to 5 the listed values equal (level - chapter) / 5 with the fraction dropped:
    // level 11 gives 10 / 5 = 2 for chapter 1 but 9 / 5 = 1 for chapter 2.
    const struct {
        u16 level;
        u16 chapter;
        int value;
    } kCases[] = {{0, 1, 0},  {5, 1, 0},  {6, 1, 1},  {6, 2, 0},  {10, 5, 1},
                  {10, 6, 1}, {11, 1, 2}, {11, 2, 1}, {15, 5, 2}, {16, 1, 3}};
    for (const auto& [level, chapter, value] : kCases) {
        SCOPED_TRACE(testing::Message() << "level " << level << ", chapter " << chapter);
        EXPECT_EQ(QOR_NodeFamilyChapter::rewardTimeValue(level, chapter), value);
    }
}

TEST(GuildDungeon, BlessingsGoStrongestFirstAndEqualOrUnknownMembersAreNotSwapped)
{
    QOR_MsgBuffer record;
    const struct {
        u32 id;
        u64 power;
    } kMembers[] = {{1, 500}, {2, 900}, {3, 500}, {4, 700}};
    record.writeFields(u32{9}, std::string("Oaks"), u16{3}, u32{0}, std::string(), u32{1}, std::string("Lead"), u16{4},
                       u32{500}, std::string("Hello"));
    // The list carries its own length, which must match the member records written after it, or
    // the closing fields would be read from the wrong place.
    record.writeU16(4);
    for (const auto& [id, power] : kMembers)
        record.writeFields(id, std::string("M"), u32{0}, u32{0}, u32{0}, u8{0}, u8{1}, u8{0}, u16{30}, power, u8{3},
                           u32{0}, u32{0});
    record.writeFields(u32{7}, u32{0}, u32{4}, u8{30}, u16{1}, u16{2}, u16{3}, u32{0});
    QOR_FamilyInfoData family;
    family.readMsgBuffer(record);

    std::vector<u32> ids{1, 3, 2, 4};
    QOR_LayerFamilyDungen::sortByPower(ids, family);
    EXPECT_THAT(ids, ElementsAre(2, 4, 1, 3));
    // An id without a member stays where the exchanges leave it.
    std::vector<u32> withStranger{1, 99, 2};
    // Members 1 and 2 change places across the stranger; a sort that swapped only neighbours would
    // leave this list as it is.
    QOR_LayerFamilyDungen::sortByPower(withStranger, family);
    EXPECT_THAT(withStranger, ElementsAre(2, 99, 1));
}

TEST(GuildBattleMap, SitesFormColumnsOfThreeAndTheFieldFitsThem)
{
    // The width is 128 up to the first column, 192 for each further one and 120 after the last.
    // Seven sites need three columns: 128 + 2 * 192 + 120 = 632. An empty map is as wide as one
    // column.
    EXPECT_EQ(QOR_FamilyBattleLayerFight::contentWidth(0), 248);
    EXPECT_EQ(QOR_FamilyBattleLayerFight::contentWidth(1), 248);
    EXPECT_EQ(QOR_FamilyBattleLayerFight::contentWidth(7), 632);
    // Past thirty the columns go on.
    EXPECT_EQ(QOR_FamilyBattleLayerFight::contentWidth(31), 128 + 10 * 192 + 120);
    EXPECT_EQ(QOR_FamilyBattleLayerFight::sitePosition(31, 1000).x, 128 + 10 * 192);
    // 5 leaves 2 after a full column of three, so the site lies two steps of 190 below half the
    // height, at 120.
    EXPECT_FLOAT_EQ(QOR_FamilyBattleLayerFight::sitePosition(5, 1000).y, 500 - 2 * 190);
}

TEST(GuildBattleMap, TheRanksRunFromTheLowestScoreAcrossBothSides)
{
    const auto role = [](u32 id, u32 score) {
        auto one = make<QOR_FamilyBattleRole>();
        one->setRoleId(id);
        one->setScore(score);
        return one;
    };
    const auto ranked = QOR_FamilyBattleLayerRank::rankList({role(1, 30), role(2, 10)}, {role(3, 20), role(4, 40)});
    std::vector<u32> ids;
    for (const auto& one : ranked)
        ids.push_back(one->getRoleId());
    EXPECT_THAT(ids, ElementsAre(2, 3, 1, 4));
}

} // namespace

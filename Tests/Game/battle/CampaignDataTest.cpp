/*
 * Checks the tables that describe chapters and stages, and the progress that replies report on
 * them. Ids are built from their parents: chapter 20203 lies in list 2, page 2, and stage 1010101
 * is the first of chapter 10101. storeChapter() writes a chapter's table under that scheme, and
 * the table object reads it when the chapter is asked for. Progress keeps chapters by id, so a
 * later reply can move the frontier without losing them.
 */
#include "Game/battle/campaign/config/QOR_AbsolvedConfigure.h"
#include "Game/battle/campaign/progress/QOR_BattleProgress.h"
#include "Tests/Support/TableTest.h"

#include <fmt/format.h>

namespace {

using campaign::Difficulty;

class CampaignTable : public TableTest {
protected:
    void storeChapter(u32 id, u32 stageCount)
    {
        std::string rows;
        for (u32 number = 1; number <= stageCount; ++number)
            rows += fmt::format("<Dungeon ID='{}'/>", id * 100 + number);
        storeTable(fmt::format("config/chapter/chapter_{}.xml", id), "<Dungeons>" + rows + "</Dungeons>");
    }

    QOR_AbsolvedConfigure table;
};

TEST_F(CampaignTable, FindsAChapterByTheListAndPageInItsId)
{
    storeTable("config/chapter/chapter_group.xml", R"(<explore><diffcult><Page id="1"/><Page id="2">
        <chapter id="20203" location="35" star_Num2="8"><rewards2><reward type="2" id="3010" value="4"/></rewards2>
        </chapter></Page></diffcult></explore>)");
    table.load();

    const QOR_ChapterData* chapter = table.getChapterDataByChapterID(20203);
    ASSERT_TRUE(chapter);
    // The location attribute has one number, so the second coordinate is 0.
    EXPECT_EQ(chapter->getLocation(), (engine::Vec2{35, 0}));
    EXPECT_EQ(chapter->getStarNum(2), 8);
    EXPECT_TRUE(chapter->getBoxRewards(1).empty());
    ASSERT_EQ(chapter->getBoxRewards(2).size(), 1u);
    EXPECT_EQ(chapter->getBoxRewards(2)[0]->getType(), RewardType::Partner);
    EXPECT_EQ(chapter->getBoxRewards(2)[0]->getCount(), 4u);

    EXPECT_EQ(table.getChapterDataById(20203, Difficulty::Hard), chapter);
    // These name a page without chapters, two lists absent from the table, and no chapter at all.
    for (const u32 unknown : {20103u, 10203u, 40203u, 0u})
        EXPECT_FALSE(table.getChapterDataByChapterID(unknown)) << unknown;
}

TEST_F(CampaignTable, ReadsAChapterOnceAndTellsAnEmptyOneFromAMissingOne)
{
    storeChapter(10101, 0);
    ASSERT_TRUE(table.getChapterDungeonsID(10101));
    // The file now has two stages, but the chapter was kept from the first request, so it stays
    // empty.
    storeChapter(10101, 2);
    EXPECT_TRUE(table.getChapterDungeonsID(10101)->getDungeons().empty());
    EXPECT_FALSE(table.getChapterDungeonsID(10102));
}

TEST_F(CampaignTable, WalksToTheNextStageThenChapterThenPage)
{
    storeChapter(10101, 2);
    storeChapter(10102, 1);
    storeChapter(10201, 1);
    storeChapter(20101, 1);
    // Chapter 10101 ends at its second stage and 10102 is the last chapter of its page. 20101
    // belongs to another list, which the walk does not enter.
    EXPECT_EQ(table.stageAfter(1010101), 1010102u);
    EXPECT_EQ(table.stageAfter(1010102), 1010201u);
    EXPECT_EQ(table.stageAfter(1010201), 1020101u);
    EXPECT_EQ(table.stageAfter(1020101), std::nullopt);
}

TEST(CampaignProgress, ReadsAChapterAndKeepsItWhenTheFrontierIsReadAgain)
{
    // Stage 1010101 is 0x0F69B5 here, followed by 7 rest times, a score of 2 and a stage count of
    // 5.
    QOR_MsgBuffer chapterBytes({1, 0, 1, 0, 0x0f, 0x69, 0xb5, 0, 7, 2, 0, 0, 0, 5, 9, 0xff, 0xff, 0, 2, 0});
    const auto progress = make<QOR_BattleProgress>(Difficulty::Normal);
    progress->queryBattleChapterInfoByChapterID(10101).readMsgBuffer(chapterBytes);
    QOR_MsgBuffer frontierBytes({0, 0x0f, 0x69, 0xb6, 0, 0, 0x27, 0x75, 0, 0, 0, 4});
    progress->readMsgBuffer(frontierBytes);

    EXPECT_EQ(progress->getDungeonID(), 1010102u);
    EXPECT_EQ(progress->getChapterID(), 10101u);
    const QOR_BattleChpterInfo& chapter = progress->queryBattleChapterInfoByChapterID(10101);
    ASSERT_TRUE(chapter.queryDungeon(1010101));
    EXPECT_EQ(chapter.queryDungeon(1010101)->getRestTimes(), 7);
    EXPECT_EQ(chapter.getAllStar(), 2u);
    EXPECT_EQ(chapter.getDungeonCount(), 5u);
    EXPECT_FALSE(chapter.isBoxTaken(1));
    EXPECT_TRUE(chapter.isBoxTaken(2));
    // A chapter first asked for after the frontier reply takes its stage count, 4, while 10101
    // keeps the 5 from its own reply.
    EXPECT_EQ(progress->queryBattleChapterInfoByChapterID(10102).getDungeonCount(), 4u);
}

TEST(CampaignProgress, RatesAChapterByItsWeakestStage)
{
    // With three stages expected, a missing or zero score gives 1, a full set of nonzero scores
    // gives 2, and only a 3 in every stage gives 3.
    const std::pair<std::vector<u8>, int> cases[] = {{{}, 1},        {{3, 3}, 1},    {{3, 3, 0}, 1},
                                                     {{3, 3, 2}, 2}, {{1, 1, 1}, 2}, {{3, 3, 3}, 3}};
    for (const auto& [scores, rating] : cases) {
        const auto chapter = make<QOR_BattleChpterInfo>(10101u, 3u);
        for (const u8 score : scores)
            chapter->addDungeon(make<QOR_Dungeon>(0u, u16{0}, score));
        EXPECT_EQ(chapter->getBattleStar(), rating) << testing::PrintToString(scores);
    }
}

} // namespace

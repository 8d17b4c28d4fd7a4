/*
 * Loads two route tables and checks how their pages are kept apart or joined and what a repeated
 * load leaves behind.
 */
#include "Game/battle/expedition/QOR_CrusadeConfigure.h"
#include "Game/battle/road/QOR_TrainerRoadConfigure.h"
#include "Tests/Support/TableTest.h"

namespace {

using RoadTables = TableTest;

TEST_F(RoadTables, TheExpeditionTakesTheFirstMapAndLoadsEvenWithoutOne)
{
    QOR_CrusadeConfigure table;
    storeTable("config/crusade.xml", "<explore><hard><Page/></hard></explore>");
    // A file without a normal map is no failure, so callers must test the list for null.
    EXPECT_TRUE(table.load());
    EXPECT_EQ(table.queryChapterPageList(), nullptr);

    storeTable("config/crusade.xml", R"(<explore>
        <normal><Page/><Page><chapter index="17" location="35"/></Page></normal>
        <normal><Page/></normal></explore>)");
    table.load();
    const QOR_CrusadePageList* map = table.queryChapterPageList();
    // Chapters are found by page and place, both counted from 0; the row's index of 17 plays no
    // part.
    ASSERT_TRUE(map && map->getChapter(1, 0));
    EXPECT_EQ(map->getPages().size(), 2u);
    EXPECT_EQ(map->getChapter(0, 0), nullptr);
    EXPECT_EQ(map->getChapter(1, 0)->getLocation(), (Vec2{35, 0}));
}

TEST_F(RoadTables, TheTrainerRoadJoinsItsPagesAndForgetsAnEarlierLoad)
{
    QOR_TrainerRoadConfigure table;
    storeTable("config/trainer_road.xml", R"(<roads><page><box id="101"/><dungeon id="101"/></page>
        <page><dungeon id="102" location="120,8,9"/></page></roads>)");
    ASSERT_TRUE(table.load());
    ASSERT_EQ(table.getDungeons().size(), 2u);
    // Of 120,8,9 the first two numbers make the location and the third is ignored.
    EXPECT_EQ(table.getDungeons().back()->getLocation(), (Vec2{120, 8}));
    EXPECT_EQ(table.getBox().size(), 1u);

    storeTable("config/trainer_road.xml", "<roads/>");
    // A file without pages fails the load, and the old dungeons must be gone all the same.
    EXPECT_FALSE(table.load());
    EXPECT_TRUE(table.getDungeons().empty());
}

} // namespace

/*
 * Loads a title table while its reward table is absent, and checks that titles can be looked up
 * although load() reports failure.
 */
#include "Game/arena/titles/QOR_TitleManager.h"
#include "Tests/Support/TableTest.h"

namespace {

using Titles = TableTest;

TEST_F(Titles, TheFirstRowOfAnEightBitIdAnswersEvenWithoutTheRewards)
{
    // As an 8-bit id, 300 wraps to 300 - 256 = 44, so both rows claim 44.
    storeTable("config/arena_level.xml", R"(<titles><title titleId="300" mface="m" fface="f"/>
        <title titleId="44" mface="later"/></titles>)");
    expectError("arena_level_reward");
    QOR_TitleManager titles;

    EXPECT_FALSE(titles.load());
    ASSERT_TRUE(titles.getTitleDataByID(44));
    EXPECT_EQ(titles.getTitleDataByID(44)->getMaleFace(), "m");
    EXPECT_EQ(titles.getTitleDataByID(44)->getFamaleFace(), "f");
    EXPECT_EQ(titles.getTitleDataByID(1), nullptr);
}

} // namespace

/*
 * Loads the shared configuration tables, partly from small XML texts stored by the test and partly
 * from the sample data, and checks lookups in them. The cases aim at the edges: keys outside the
 * valid range, repeated keys, missing rows and values that would wrap in a byte. The last test
 * loads the sample tables and puts the pictures they name on sprites, so that a path without a
 * picture fails.
 */
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/NSGameHelper.h"
#include "Game/core/loader/QOR_DataCenter.h"
#include "Game/core/tables/QOR_Attribute.h"
#include "Game/core/tables/QOR_GlobalPicData.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/tables/QOR_LocalConfig.h"
#include "Tests/Game/core/window/WindowTest.h"
#include "Tests/Support/TableTest.h"

namespace {

using SharedTables = TableTest;
using SampleTables = WindowTest;

TEST(Attribute, ShowsEachTypeInItsUnitAndGrowsOnlyAttackAndHp)
{
    // Types 1 and 2 grow by a tenth of the value per level above the first: 90 at level 5 gives 90
    // + 4 * 9 = 126, and level 0 takes a tenth off 100. Fractions are cut, so 16.5 shows as 16.
    // Rank 2 lifts 100 at level 11 from 200 to 300. The other types ignore level and rank and
    // differ in their unit: 2500 of type 13 is 25%, while 300 of type 15 is 300%.
    const struct {
        int type;
        float value;
        int level;
        int rank;
        const char* shown;
    } cases[] = {{1, 100, 11, 2, "300"}, {2, 15, 2, 0, "16"},  {1, 10, 4, 0, "13"},    {1, 100, 0, 0, "90"},
                 {3, 12, 11, 2, "12%"},  {3, 0, 1, 0, "0"},    {11, 100, 11, 2, "4"},  {13, 2500, 1, 0, "25%"},
                 {14, 300, 1, 0, "3%"},  {2, 90, 5, 0, "126"}, {15, 300, 1, 0, "300%"}};
    for (const auto& row : cases)
        EXPECT_EQ(QOR_Attribute::getTemplateValueString(row.type, row.value, row.level, row.rank), row.shown);
}

TEST_F(SharedTables, AnAttributeTypeBeyondTheTableIsSkippedAndNamedAsAttack)
{
    // Of the two rows for type 1 the later one counts here. 257 would become 1 if it were narrowed
    // to a byte, and "Wrapped" would then replace "Attack".
    storeTable("config/card_property.xml", R"(<Atrributes>
        <Attribute Type="1" Name="Old"/> <Attribute Type="1" Name="Attack" Icon="sword"/>
        <Attribute Type="20" Name="Past"/> <Attribute Type="257" Name="Wrapped"/> <Attribute Type="-1" Name="Before"/>
        </Atrributes>)");
    ASSERT_TRUE(QOR_Attribute::load());
    // Only the name falls back to that of type 1; the value is still shown as a percentage.
    EXPECT_EQ(QOR_Attribute(20, 5).getPropertyString(), "Attack:5%");
    EXPECT_EQ(QOR_Attribute::getIconByType(200), "sword");
}

TEST_F(SharedTables, GradesOutsideOneToSevenAreSkippedAndBlack)
{
    storeTable("config/battle_card_color.xml", R"(<Property>
        <item star="0" headFrameColor="9,9,9"/> <item star="8" headFrameColor="9,9,9"/>
        <item star="1" headFrameColor="1,2"/>
        <item star="7" headFrameColor="1,2,3" rankFrame1="a" rankFrame2="b" rankFrame3="c"/>
        </Property>)");
    QOR_IconDecorationData grades;
    grades.load();
    // Grade 1 has a row, but its colour lacks a part, and grade 2 has no row. 263 is 256 + 7 and
    // must not be taken for grade 7.
    for (const int star : {0, 1, 2, 8, 263})
        EXPECT_EQ(grades.getColorByStar(star), engine::color::Black) << star;
    EXPECT_EQ(grades.getColorByStar(7), (Color{1, 2, 3}));
    std::string frames;
    // The tens of the rank choose the frame: 0 and 9 give "a", 10 gives "b", 25 gives "c", and 35,
    // beyond the third frame, gives "a" again.
    for (const int rank : {0, 9, 10, 25, 35})
        frames += grades.getIconDecoration(7)->getRankFrame(rank);
    EXPECT_EQ(frames, "aabca");
}

TEST_F(SharedTables, TheFirstRowOfAKeyWins)
{
    storeTable("config/description/pic.xml", R"(<pic><backgrounds>
        <background bgtype="1" path="first"/> <background bgtype="1" path="second"/></backgrounds></pic>)");
    QOR_GlobalPicData backgrounds;
    backgrounds.load();
    // Type 2 has no row and adds an empty path, so the sum is the path of type 1 alone.
    EXPECT_EQ(backgrounds.getBGPathByType(1) + backgrounds.getBGPathByType(2), "first");

    storeTable("config/setConfig.xml", R"(<configfuncs>
        <configfunc func="1" on="0"/> <configfunc func="1" on="1"/> <configfunc func="2" on="1"/></configfuncs>)");
    // These two tables were not stored, and the load below reports each of them. The expectations
    // have to be in place before it runs.
    expectError("email");
    expectError("role_level_up");
    auto& config = instance<QOR_LocalConfig>();
    config.load();
    EXPECT_FALSE(NSGameHelper::isFunctionOfXml(1));
    // Function 3 has no row and counts as switched on.
    EXPECT_TRUE(NSGameHelper::isFunctionOfXml(2) && NSGameHelper::isFunctionOfXml(3));
    // Key 1 exists as a switch, but asking for it as an email or in list 4 finds nothing.
    EXPECT_FALSE(config.queryConfigItemByKey<QOR_EmailContent>(1, LocalList::FunctionSwitches));
    EXPECT_FALSE(config.queryConfigItemByKey<QOR_OnUiFun>(1, LocalList(4)));
}

TEST_F(SampleTables, LoadAgainAtEachLoginAndNameOnlyPicturesThatExist)
{
    QOR_DataCenter loader;
    loader.loadNativeData();
    // Loading a second time must leave the tables filled, as the lookup of level 100 shows.
    loader.loadNativeData();
    EXPECT_TRUE(instance<QOR_LocalConfig>().queryConfigItemByKey<QOR_RoleLevelExp>(100, LocalList::RoleLevels));

    const auto place = [this](float x, float y, float size) {
        auto& sprite = add<Sprite>();
        sprite.setSize({size, size});
        sprite.setPosition({x, y});
        return &sprite;
    };
    const auto& grades = instance<QOR_IconDecorationData>();
    for (int star = 1; star <= QOR_IconDecoration::kTopStar; ++star) {
        const float x = float(star) * 90 - 40;
        // The rank runs through 0, 10 and 20 as the grade rises, so each of the three rank frames
        // is tried.
        EXPECT_TRUE(grades.setPartnerCardFrame(place(x, 880, 112), star) &&
                    grades.setPartnerRankFrame(place(x, 880, 112), star % 3 * 10, star) &&
                    grades.setPartnerIconFrame(place(x, 770, 80), star) &&
                    grades.setItemIconFrame(place(x, 680, 80), star) &&
                    grades.setPartnerCircleIconFrame(place(x, 590, 80), star) &&
                    grades.setItemCircleIconFrame(place(x, 500, 80), star));
    }
    for (int type = 1; type <= 16; ++type)
        EXPECT_TRUE(NSGameHelper::setSpriteFrame(place(float(type) * 38, 420, 34), QOR_Attribute::getIconByType(type)));
    for (int kind = 1; kind <= 4; ++kind)
        EXPECT_TRUE(NSGameHelper::setMoneyIcon(place(float(kind) * 38, 370, 34), kind));
    for (u8 type = 1; type <= 3; ++type) {
        const std::string path = instance<QOR_GlobalPicData>().getBGPathByType(type);
        EXPECT_TRUE(NSGameHelper::setSpriteFrame(place(float(type) * 200 - 80, 170, 320), path));
    }
    shot("shared-art");
}

} // namespace

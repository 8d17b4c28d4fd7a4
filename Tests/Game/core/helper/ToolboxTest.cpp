/*
 * Checks the game's general helpers: text for times, durations and large numbers, string
 * splitting, and the nodes built or moved for damage numbers, progress bars and star rows. The
 * text helpers are compared with literal results, while the node helpers are judged by the
 * children, bounds and visibility they leave behind. The cases share no state beyond the scene
 * that the fixture provides.
 */
#include "Game/core/helper/NSGameHelper.h"
#include "Tests/Game/core/window/WindowTest.h"

namespace {

using namespace NSGameHelper;
using testing::ElementsAre;
using Toolbox = WindowTest;

std::vector<std::string> framesOf(const RefPtr<Node>& number)
{
    std::vector<std::string> names;
    for (const auto& glyph : number->children())
        names.push_back(engine::as<Sprite>(glyph)->picture()->name());
    return names;
}

TEST_F(Toolbox, FormatsTimesDurationsAndNumbers)
{
    // kStartTime reads as 10:00:00 on 12 June 2024 in these tests, so two hours less plus 5
    // minutes and 7 seconds gives 08:05:07.
    constexpr i64 kTime = kStartTime - 2 * 3600 + 5 * 60 + 7;
    constexpr i64 kSpan = 2 * 86400 + 3 * 3600 + 4 * 60 + 5;
    // Abbreviated numbers move in steps of 10,000 from 100,000 on: FormatNumber cuts 109,999 down
    // to 100K, CeilNumber lifts 100,001 to 110K. The largest u64 guards against overflow, as
    // adding 9,999 before dividing would wrap around. Durations below zero count as zero, and
    // convertDeltaTime2String leaves out parts that are zero, so 90001 seconds read "25h 1s".
    const std::pair<std::string, std::string> cases[] = {
        {formatTimeStringYMDWithPoint(kTime), "2024.06.12"},
        {getHMByUnixStamp(kTime), "08:05"},
        {getDataTimeByUnixStamp(kTime, true), "2024-6-12"},
        {getDataTimeByUnixStamp(kTime, false), "2024-6-12 08:05:07"},
        {getDataTimeByUnixStamp(i64(1) << 62, false), ""},
        {formatTimeStringHMS_colon(3725), "01:02:05"},
        {formatTimeStringHMS_colon(90000), "25:00:00"},
        {formatTimeStringHMS_colon(-5), "00:00:00"},
        {formatTimeStringDHM(kSpan), "2d 03h 04m"},
        {formatTimeStringDHMS(kSpan, true), "2d 03h 04m 05s"},
        {formatTimeStringDHMS(kSpan, false), "2d 03:04:05"},
        {formatTimeStringHMS(kSpan), "51h 04m 05s"},
        {convertDeltaTime2String(0), ""},
        {convertDeltaTime2String(61), "1m 1s"},
        {convertDeltaTime2String(90001), "25h 1s"},
        {convertDeltaTime2Data(59), "Just now"},
        {convertDeltaTime2Data(60), "1m ago"},
        {convertDeltaTime2Data(86399), "23h ago"},
        {convertDeltaTime2Data(kSpan), "2d ago"},
        {FormatNumber(99'999), "99999"},
        {FormatNumber(99'999, true), "x99999"},
        {FormatNumber(109'999), "100K"},
        {CeilNumber(100'000), "100K"},
        {CeilNumber(100'001, true), "x110K"},
        {CeilNumber(~u64(0)), "18446744073709560K"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // Fourteen hours after 10:00 is midnight, so the moment passed in has 30 seconds of its day
    // left.
    EXPECT_EQ(getCountDownEndTime(kStartTime + 14 * 3600 - 30), 30);
}

TEST(Strings, SplitKeepsEmptyPiecesExceptTheLast)
{
    EXPECT_THAT(splitEx("::a::::b::", "::"), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(splitEx("a,b", ""), ElementsAre("a,b"));
    EXPECT_THAT(splitEx("", ","), ElementsAre());
    // A piece that is no number counts as 0, and the trailing comma adds nothing. An empty string
    // still gives a single 0, whereas splitEx gives no pieces for it.
    EXPECT_THAT(resolvIntValueFromString("1, -2,x,"), ElementsAre(1, -2, 0));
    EXPECT_THAT(resolvIntValueFromString("1,2,3", 2), ElementsAre(1, 2));
    EXPECT_THAT(resolvIntValueFromString(""), ElementsAre(0));
}

TEST_F(Toolbox, DamageNumbersPickTheirGlyphSet)
{
    // The sign picks the first glyph and the flag can change the set, as -35 and -7 show. Zero
    // gets no sign glyph, and a call without the flag puts an extra sprite in front.
    EXPECT_THAT(framesOf(createDamageNumber(-35, false)), ElementsAre("mm.png", "m3.png", "m5.png"));
    EXPECT_THAT(framesOf(createDamageNumber(-7, true)), ElementsAre("cm.png", "c7.png"));
    EXPECT_THAT(framesOf(createDamageNumber(12, true)), ElementsAre("pp.png", "p1.png", "p2.png"));
    EXPECT_THAT(framesOf(createDamageNumber(0, false)), ElementsAre("m0.png"));
    EXPECT_THAT(framesOf(createDamageNumber(2)), ElementsAre("nuqi.png", "cp.png", "c2.png"));
    EXPECT_THAT(framesOf(createDamageNumber(-1)), ElementsAre("nuqi.png", "cm.png", "c1.png"));
}

TEST_F(Toolbox, AProgressBarTakesItsSpritesPlace)
{
    auto& sprite = add<Sprite>("ui/bar_red.png");
    sprite.setTag(4);
    sprite.setAnchor(engine::anchor::Left);
    sprite.setPosition({30, 40});
    sprite.setScale({2, 3});
    // Taken before the call, because the sprite leaves the scene when the bar replaces it. The bar
    // must also keep its child index, or it would be drawn over the caption.
    const Rect place = sprite.bounds();
    const RefPtr<Node> caption = &add<Label>("over the bar");

    const auto bar = makeProgressBar(&sprite);
    EXPECT_TRUE(scene().children() == (RefList<Node>{bar, caption}));
    EXPECT_EQ(bar->bounds(), place);
    EXPECT_EQ(bar->tag(), 4);
    EXPECT_FALSE(makeProgressBar(&sprite) || makeProgressBar(nullptr));
}

TEST_F(Toolbox, FewerStarsMoveToTheMiddleOfTheRow)
{
    const std::array stars{make<Sprite>("ui/star.png"), make<Sprite>("ui/star.png"), make<Sprite>("ui/star.png")};
    stars[0]->setScale(0.5f);
    centerStars(stars, 9);
    // A second call must start from the row's own slots, not from where the first call left the
    // stars. With slots at 0, w and 2w for a scaled width w, a single star belongs at w. The 9
    // before it exceeds the three stars given.
    centerStars(stars, 1);
    EXPECT_EQ(stars[0]->position().x, stars[0]->bounds().size.width);
    EXPECT_TRUE(stars[0]->isVisible() && !stars[1]->isVisible() && !stars[2]->isVisible());
}

} // namespace

/*
 * Exercises the shared widgets in a test scene: rich text, progress bar, star row, text field,
 * page view and swipe window. Animated widgets are checked by waiting a set time and reading
 * scales, positions or texts, and the touch widgets by simulated drags. The last test arranges
 * several widgets in one scene for a picture.
 */
#include "Game/core/helper/NumberFormats.h"
#include "Game/core/widgets/FilterSprite.h"
#include "Game/core/widgets/QOR_FlipWindow.h"
#include "Game/core/widgets/QOR_NodeStar.h"
#include "Game/core/widgets/QOR_PageView.h"
#include "Game/core/widgets/QOR_ProgressUnit.h"
#include "Game/core/widgets/QOR_RenderLayer.h"
#include "Game/core/widgets/QOR_RichText.h"
#include "Game/core/widgets/QOR_TextFieldTTF.h"
#include "Game/core/widgets/QOR_TouchLayer.h"
#include "Tests/Game/core/window/WindowTest.h"

namespace {

using Widgets = WindowTest;

TEST(RichText, MarkupBecomesColouredRuns)
{
    // A colour that is not six digits long gives white, and a pair that is not hexadecimal counts
    // as 00, so "zz10ff" becomes "0010ff". A segment ends at the first closing brace:
    // "{ff0000|a|b{c}d}" yields "a|b{c" in red and "d}" in white. A segment that is never closed
    // is dropped with its text.
    const std::pair<const char*, const char*> cases[] = {
        {"a{00FF00|b}c", "{ffffff|a}{00ff00|b}{ffffff|c}"},
        // Ending with a segment leaves one more, empty, white run.
        {"{0f0|short}{zz10ff|odd}", "{ffffff|short}{0010ff|odd}{ffffff|}"},
        {"{no bar}", "{ffffff|{no bar}}{ffffff|}"},
        {"shown{ff0000|never closed", "{ffffff|shown}"},
        {"{ff0000|a|b{c}d}", "{ff0000|a|b{c}{ffffff|d}}"},
        {"a\\nb{ff0000|\\n}", "{ffffff|a\nb}{ff0000|\n}{ffffff|}"},
        {"{|}", "{ffffff|}{ffffff|}"},
        {"", "{ffffff|}"},
    };
    for (const auto& [markup, expected] : cases) {
        std::string runs;
        // Turning the runs back into markup makes text and colour comparable as a single string.
        for (const engine::TextRun& run : QOR_RichElementText::parse(markup, 24))
            runs += QOR_RichElementText::convert2RichText(run.text, run.color);
        EXPECT_EQ(runs, expected) << markup;
    }
}

TEST_F(Widgets, AGainGrowsBehindTheValueAsFarAsThereIsRoom)
{
    auto& bar = add<QOR_ProgressUnit>();
    const auto slices = findAll<NineSlice>();
    const Node& value = *slices[1];
    const Node& gain = *slices[2];
    bar.setBaseParams(50, 100);
    // The bar stands at 50 of 100, so a gain of 80 has room for only 0.5 of the width, while the
    // label still says +80. After 0.15 seconds it is about half grown.
    bar.setProgress(80);
    wait(0.15f);
    EXPECT_NEAR(gain.scale().x, 0.25f, 0.06f);
    wait(1);
    EXPECT_EQ(gain.scale().x, 0.5f);
    EXPECT_EQ(gain.bounds().left(), value.bounds().right());
    expectText("+80");

    bar.setProgress(10);
    wait(1);
    EXPECT_FLOAT_EQ(gain.scale().x, 0.1f);
    // A gain of zero takes effect at once, without a wait, and removes the label.
    bar.setProgress(0);
    EXPECT_EQ(gain.scale().x, 0);
    expectNoText("+");

    // With a maximum of 0 both parts must stay at zero width; simply dividing by it would give
    // infinity.
    bar.setBaseParams(30, 0);
    bar.setProgress(5);
    wait(0.1f);
    EXPECT_EQ(value.scale().x + gain.scale().x, 0);
}

TEST_F(Widgets, AStarRowIsCentredOnItsPositionWhateverItsCount)
{
    auto& row = add<QOR_NodeStar>();
    row.setPosition({300, 300});
    for (const int count : {1, 4, 7}) {
        // The refused 8 comes second, so the sprites counted below also show that a refusal leaves
        // the row as it was.
        EXPECT_TRUE(row.setStars(count) && !row.setStars(8));
        const auto stars = findAll<Sprite>();
        ASSERT_EQ(std::ssize(stars), count);
        // The outer stars lie equally far from x = 300, so their positions add up to 600.
        EXPECT_FLOAT_EQ(stars.front()->worldPosition().x + stars.back()->worldPosition().x, 600);
    }
    // In this alignment, asking for 3 puts 4 stars in the row, the number that completes seven.
    row.setAlignment(QOR_NodeStar::Alignment::Remainder);
    row.setStars(3);
    EXPECT_EQ(findAll<Sprite>().size(), 4u);
    EXPECT_FALSE(QOR_NodeStar::create(8));
}

TEST_F(Widgets, TheTextFieldsBarBlinksButIsNoPartOfItsText)
{
    auto& field = add<QOR_TextFieldTTF>("Say hello");
    // Seen as a label, the field yields the text on screen with its bar; `field.text()` yields
    // only what was entered.
    const Label& shown = field;
    field.setText("你好");
    EXPECT_EQ(shown.text(), "你好|");
    field.showAction(true);
    wait(0.5f);
    EXPECT_EQ(shown.text(), "你好");
    wait(0.4f);
    EXPECT_EQ(shown.text() + field.text(), "你好|你好");
    field.showAction(false);
    wait(0.9f);
    EXPECT_EQ(shown.text(), "你好");
    field.setText("");
    EXPECT_EQ(shown.text(), "Say hello");
}

TEST_F(Widgets, APageViewAwayFromTheOriginSnapsToWholePages)
{
    struct Owner final : QOR_PageViewDelegate {
        Size pageSize() const override { return {200, 100}; }
    } owner;
    auto& view = add<QOR_PageView>(owner.pageSize(), owner);
    view.setPosition({400, 500});
    for (int page = 0; page < 4; ++page)
        view.addPage(make<Node>());

    // Each drag starts from the page the last one reached. On pages 200 wide, 30 springs back,
    // while 240 is a whole page and 40 more, enough to reach page 2. The next 240 stops at page 3,
    // the last, and 60 back leads to page 2. The second drag begins outside the view and moves
    // nothing.
    const struct {
        Vec2 from;
        float way;
        int page;
    } drags[] = {
        {{590, 550}, -30, 0}, {{190, 50}, -100, 0}, {{590, 550}, -240, 2}, {{590, 550}, -240, 3}, {{410, 550}, 60, 2}};
    for (const auto& [from, way, page] : drags) {
        drag(from, from + Vec2(way, 0));
        wait(0.3f);
        EXPECT_EQ(view.getPageAtIndex(page)->worldPosition(), Vec2(500, 550)) << way;
    }
    // The view was given the local `owner`, which ends before the scene does, so it has to leave
    // the scene first.
    view.removeFromParent();
}

TEST_F(Widgets, ASwipeCountsWhenLongEnoughAndNotSwallowed)
{
    std::string swipes;
    add<QOR_FlipWindow>().setCallBack([&](Node&) { swipes += '>'; }, [&](Node&) { swipes += '<'; });
    add<QOR_TouchLayer>().setSize({640, 100});
    // A swipe of 100 is too short and one of 101 counts. The drags at y = 50 start on the touch
    // layer, which swallows them, so only two swipes are noted.
    for (const float way : {100.f, 101.f, -100.f, -101.f}) {
        drag({300, 300}, {300 + way, 300});
        drag({300, 50}, {300 + way, 50});
    }
    EXPECT_EQ(swipes, "><");
    EXPECT_TRUE(passes({300, 300}));
}

TEST_F(Widgets, LookRightTogether)
{
    const auto place = [this](const RefPtr<Node>& node, Vec2 at) {
        // Adding to the present position keeps an offset that a widget has given itself.
        node->setPosition(node->position() + at);
        scene().addChild(node);
    };
    place(make<Sprite>("pic_map/map_forest_4.pvr.ccz"), {320, 480});
    const auto card = make<Sprite>("ui/card_5.png");
    place(card, {170, 200});
    const auto dimming = make<Sprite>();
    QOR_RenderLayer::setFileAndPos(*dimming, *card->picture(), card->position(), 1);
    place(dimming, {320, 480});
    const auto grey = make<FilterSprite>("ui/card_5.png");
    grey->setGray(true);
    place(grey, {470, 200});

    const auto text = make<QOR_RichText>(560.f);
    text->setRichText("{ffd76a|Wanderer} has summoned {d0a4ff|Vulpa} from the moonlit shrine!\\nGood luck.");
    EXPECT_EQ(text->lines().size(), 3u);
    place(text, {40, 830});
    const auto bar = make<QOR_ProgressUnit>();
    bar->setBaseParams(30, 100);
    bar->setProgress(40);
    place(bar, {120, 770});
    place(QOR_NodeStar::create(5), {320, 720});
    // This number contains each of the ten digits, so the picture shows them all.
    place(NSGameHelper::createDamageNumber(1234567890, false), {320, 640});
    place(NSGameHelper::createDamageNumber(-1234567890, false), {320, 570});
    place(NSGameHelper::createDamageNumber(-1234567890, true), {320, 500});
    place(NSGameHelper::createDamageNumber(2), {320, 420});
    shot("widgets");
}

} // namespace

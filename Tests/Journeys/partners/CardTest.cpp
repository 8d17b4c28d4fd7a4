/*
 * Opens partner cards and taps through their sections. The cards are reached from the partner
 * list, from a bond on another card, or built directly from bare partner data, and the tests judge
 * them by the labels shown, the number of open cards and the attribute requests that reached the
 * simulated server.
 */
#include "Game/core/tables/QOR_Attribute.h"
#include "Game/partners/detail/QOR_CardLayerDetail.h"
#include "Game/partners/detail/QOR_CardNodeProperty.h"
#include "Tests/Journeys/partners/PartnerChecks.h"

namespace {

// Compares the whole text, so "1st awakening" does not match the label "1st awakening +5". Without
// a match it records a failure and returns a default colour, so the test goes on.
Color colorOf(Pilot& player, std::string_view text)
{
    for (const Label* label : player.findAll<Label>()) {
        if (label->text() == text)
            return label->textColor();
    }
    ADD_FAILURE() << "no label reads " << text;
    return {};
}

TEST(Card, OpensEverySectionAndClosesItOnASecondTap)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::Partner);
    player.tap("onIconClicked", {.row = "Lv.56 Emberwyrm+3"});
    player.expectText("Form 2");
    player.shot("card");

    player.tap("onPropertyClicked");
    player.expectText("Pierce");
    player.shot("card_stats");
    player.tap("onPropertyClicked");
    player.expectNoText("Pierce");
    // The third tap opens the section again; the single request shows that the second opening
    // reused the first answer.
    player.tap("onPropertyClicked");
    EXPECT_EQ(player.sandbox().requests(10416).size(), 1u) << "the partner keeps its attributes";

    player.tap("onTenlentSkillClicked");
    // Opening one section closes the other: the attributes vanish with no second tap on their
    // button.
    player.expectNoText("Pierce");
    player.shot("card_skills");
    player.tap("onEnhanceSkillClicked");
    EXPECT_EQ(colorOf(player, "1st awakening"), (Color{255, 255, 0}));
    EXPECT_NE(colorOf(player, "1st awakening +5"), (Color{255, 255, 0}));
    EXPECT_EQ(std::ranges::count(player.texts(), "Evolution"), 2) << "the button and the section's heading";
    player.shot("card_evolution");
    player.tap("onTeamSkillClicked");
    player.shot("card_bonds");
    player.tap("onIndroduceClicked");
    EXPECT_FALSE(player.canTap("onIconClicked")) << "the section covers the form icons";
    player.shot("card_story");

    player.tap("onCloseClicked");
    EXPECT_FALSE(player.find<QOR_CardLayerMain>());
}

TEST(Card, ShowsOtherFormsInPlaceAndFollowsABondOneCardDeep)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    player.open(FunctionType::Partner);
    player.tap("onIconClicked", {.row = "Lv.52 Vulpa+6"});
    player.expectText("Form 1");
    player.tap("onIconClicked", {.nth = 2});
    player.expectText("Form 3");
    player.expectText("Lv.52");
    // Choosing another form changes the card already open, so the count stays at 1.
    EXPECT_EQ(QOR_CardLayerDetail::s_iPartnerUICount, 1);
    player.shot("card_tall");

    // The first round opens a second card from a bond. The second round taps a bond on that card,
    // and the count must stay at 2 instead of reaching 3.
    for (int depth = 0; depth < 2; ++depth) {
        player.tap("onTeamSkillClicked");
        player.tap("onIconClicked");
        EXPECT_EQ(QOR_CardLayerDetail::s_iPartnerUICount, 2);
    }
    player.tap("onPropertyClicked");
    EXPECT_THAT(player.sandbox().requests(10416), testing::IsEmpty()) << "a template's attributes are worked out here";
}

TEST(Card, ShowsOnlyTheValuesOfAPartnerWithoutATemplate)
{
    Pilot player(Start::Veteran);
    const auto stranger = make<QOR_PartnerData>();
    stranger->setAttack(4321);
    player.scene().addChild(QOR_CardLayerDetail::createByPartnerData(stranger), 50);
    player.expectText("4321");
    // Nothing is expected after these taps; the handlers only have to cope with a partner that has
    // no template.
    for (const auto* section : {"onPropertyClicked", "onTenlentSkillClicked", "onEnhanceSkillClicked",
                                "onTeamSkillClicked", "onIndroduceClicked"})
        player.tap(section);
}

TEST(Card, SkipsAttributesThatHaveNoLine)
{
    Pilot player(Start::Veteran);
    player.add<QOR_CardNodeProperty>().setPosition({320, 480});
    // Ids 0 and 17 share one value, so a single check covers both. The attribute that has a line
    // comes last, which shows that skipping does not end the loop.
    player.window<QOR_CardNodeProperty>().setAttributes(
        {make<QOR_Attribute>(0, 4321.f), make<QOR_Attribute>(17, 4321.f), make<QOR_Attribute>(1, 1234.f)});
    player.expectText("1234");
    player.expectNoText("4321");
}

} // namespace

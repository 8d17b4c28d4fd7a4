/*
 * Plays the detail window of an item with its suit, strengthen, enhance and exchange pages. Tests
 * reach a page either through the bag or the team window, as a player does, or directly with
 * openPage when the way there does not matter. Where timing or rare replies count, the sandbox is
 * told to withhold, replace or push a message. Several tests end by comparing the client's items
 * with the sandbox's, which catches a page that looks right while the data behind it has drifted.
 */
#include "Engine/services/Files.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Preferences.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/reward/QOR_LayerReturnBack.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/items/data/QOR_SuitEquipmentData.h"
#include "Game/items/detail/QOR_ItemLayerDetail.h"
#include "Game/items/detail/QOR_ItemNodeEnhance.h"
#include "Game/items/detail/QOR_LayerListItemEnhance.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Tests/Journeys/items/ItemChecks.h"

namespace {

namespace msg = item::msg;
using sandbox::Items;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr u16 kBow = 20304;
constexpr u16 kTideHat = 20401;
constexpr u16 kTideSkates = 20403;
constexpr u16 kTrident = 20404;
constexpr u16 kEmberHelm = 20501;
constexpr u16 kEmberBoots = 20503;
constexpr u16 kEmberBlade = 20504;
constexpr u16 kWand = 20604;
constexpr u16 kDawnblades = 20704;

// Gives the first piece of this template that is worn, or spare when worn is false. at(0) throws
// if there is none, so a missing piece ends the test at once. Tests that remove the piece copy its
// uid into the closure beforehand instead of holding on to the reference.
QOR_ItemData& pieceOf(u16 templateId, bool worn = true)
{
    return *instance<QOR_ItemDataCenter>()
                .getEquipDataByCondition([&](const QOR_ItemData& piece) {
                    return piece.getTypeID() == templateId && piece.getIsUsed() == worn;
                })
                .at(0);
}

// The position must be filled, because the team member is dereferenced unchecked.
u64 partnerAt(int position)
{
    return findFunction<QOR_FunctionFormation>()->getTeamMemberByPos(position)->getUid();
}

// Opens the window without going through the bag, then waits a moment for it to come up before the
// first tap.
void openPage(Pilot& player, QOR_ItemData& piece, ItemPage page)
{
    pushDetailWindow(QOR_ItemLayerDetail::createByItemData(piece, page));
    player.wait(0.3f);
}

// Paying exactly what the role has leaves 0 coins. ASSERT_TRUE returns from the function on
// failure, so this has to return void.
void spendAllCoins(sandbox::Player& player)
{
    ASSERT_TRUE(player.pay(sandbox::Currency::Coin, player.role.coin));
}

// Tells a reached step by its text colour alone and searches the labels of the whole stage, so
// another label in that colour would be counted too.
std::vector<std::string> reachedSuitSteps(Pilot& player)
{
    std::vector<std::string> steps;
    for (const Label* label : player.findAll<Label>()) {
        if (label->textColor() == Color::hex(0xbc1956))
            steps.push_back(label->text());
    }
    return steps;
}

// Counts the node itself and everything below it, so a node without children gives 1.
std::size_t nodesIn(const Node& node)
{
    std::size_t count = 1;
    for (const auto& child : node.children())
        count += nodesIn(*child);
    return count;
}

/// The suit's parts that carry a shimmer, which a plain icon does not.
std::vector<int> litSuitParts(Pilot& player)
{
    // A freshly made icon is the measure: a shimmer adds nodes, so an icon with more of them than
    // this one is lit. If plain icons came to differ in their node count, this comparison would no
    // longer hold.
    const std::size_t plain = nodesIn(*QOR_NodeIconUnit::createByTid(kTideHat, RewardType::Item));
    std::vector<int> parts;
    for (const QOR_NodeIconUnit* unit : player.findAll<QOR_NodeIconUnit>()) {
        // The icon's tag is the template id of the suit's part.
        if (nodesIn(*unit) > plain)
            parts.push_back(unit->tag());
    }
    return parts;
}

TEST(ItemDetail, AnIconInTheBagOpensWhatFitsItsItem)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::StoreHouse);
    player.tap("onIconClicked");
    // The lookup itself is the check here; its result is not needed.
    player.window<QOR_ItemLayerMain>();
    EXPECT_FALSE(player.sees("Lv.1 "));
    EXPECT_FALSE(player.sees("Strengthen"));
    player.shot("detail_box");
    player.tap("onCloseClicked");

    player.tap("onEquipPageClicked");
    player.tap("onIconClicked", {.row = "Ember Blade+5"});
    player.expectText("Lv.50 Ember Blade+5");
    player.expectText("Emberguard Arms");
    // From the bag's icon the window shows the suit alone, so none of the tabs may lead to a page
    // that changes the piece. The name is printed on failure to tell which tab it was.
    for (const auto* tab : {"onSuitClicked", "onEnhanceClicked", "onStrengthenClicked", "onEquipExchangeClicked"})
        EXPECT_FALSE(player.canTap(tab)) << tab;
    EXPECT_THAT(reachedSuitSteps(player), SizeIs(3));
    player.shot("detail_suit_only");
    player.tap("onCloseClicked");

    // These blades belong to no suit, so their icon opens a plain description instead of the suit
    // page.
    player.scrollTo("Twin Dawnblades");
    player.tap("onIconClicked", {.row = "Twin Dawnblades"});
    player.expectText("Lv.10 Twin Dawnblades");
    player.expectNoText("Strengthen");
    player.shot("detail_template");
}

TEST(ItemDetail, TheSuitPageLightsWhatTheWearerHasOn)
{
    Pilot player(Start::Veteran, {.screen = {640, 1136}});
    openPage(player, pieceOf(kTideHat), ItemPage::Suit);
    // The wearer lacks 20403, so four of the five parts are lit. Two of the suit's steps are
    // reached with them.
    EXPECT_THAT(litSuitParts(player), ElementsAre(20401, 20402, 20404, 20405));
    EXPECT_THAT(reachedSuitSteps(player), SizeIs(2));
    player.shot("detail_suit_tall");
    player.tap("onCloseClicked");

    openPage(player, pieceOf(kTrident, false), ItemPage::Suit);
    // A spare piece has no wearer whose equipment could count, so not even the piece itself is
    // lit.
    EXPECT_THAT(litSuitParts(player), IsEmpty());
    EXPECT_THAT(reachedSuitSteps(player), IsEmpty());
    EXPECT_FALSE(player.canTap("onEquipExchangeClicked"));
    player.tap("onCloseClicked");

    // Opened from a template there is no owned piece behind the window, so the suit is shown but
    // strengthening is not on offer.
    pushDetailWindow(QOR_ItemLayerDetail::craeteByItemTemplate(*findItemTemplate(kWand), 1, 0));
    player.expectText("Starfall Regalia");
    EXPECT_FALSE(player.canTap("onStrengthenClicked"));
}

TEST(ItemDetail, ASuitShowsItsFirstFiveSteps)
{
    Pilot player(Start::Veteran);
    std::string table = R"(<suits><set id="3" name="Long" group="20501,20502,20503,20504,20505,20506">)";
    // Makes six steps that need 1 to 6 pieces, one more than the page shows.
    for (int need = 1; need <= 6; ++need)
        table += fmt::format(R"(<activate needAmount="{0}"><attr type="1" value="{0}"/></activate>)", need);
    const std::string folder = NSGameHelper::getExtenalPath();
    // The table is written encrypted into the external folder, and load must come after the write
    // for the client to take the new steps.
    engine::files::makeFolder(folder + "config");
    engine::files::write(folder + "config/suit.cb", QOR_XmlFile::encrypt_stream(table + "</set></suits>"));
    ASSERT_TRUE(instance<QOR_SuitEquipmentData>().load());

    openPage(player, pieceOf(kEmberHelm), ItemPage::Suit);
    // Five reached steps also mean that the wearer has at least five parts on, so the sixth step
    // is missing because of the limit on steps.
    EXPECT_THAT(reachedSuitSteps(player), SizeIs(5));
    player.expectNoText("6 pieces");
    player.shot("detail_suit_five_steps");
}

TEST(ItemDetail, EnhancingWaitsForItsUnlock)
{
    // One level below the unlock at 14.
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) { p.setLevel(13); }});
    // A piece of no suit would open at the enhance page.
    openPage(player, pieceOf(kDawnblades, false), ItemPage::Suit);
    player.expectText("Equipment can be enhanced from level 14.");
    EXPECT_FALSE(player.canTap("onSuitClicked"));

    player.tap("onStrengthenClicked");
    // The tap on the locked tab must leave the strengthen page where it is, still showing the
    // piece's level of 10.
    player.tap("onEnhanceClicked");
    EXPECT_FALSE(player.find<QOR_ItemNodeEnhance>());
    player.expectText("Level 10");
}

TEST(Strengthen, OnceAndThenUpToTheRolesLevel)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::StoreHouseEquip);
    player.tap("onLevelUpClicked", {.row = "Ember Blade+5"});
    player.expectText("Level 51");
    player.shot("strengthen");

    const u32 coins = player.sandbox().role().coin;
    player.tap("onStrengthenClicked");
    // One strengthening may raise the level by more than one, so the test reads the new level
    // instead of expecting 51.
    const int level = pieceOf(kEmberBlade).getLevel();
    EXPECT_GT(level, 50);
    EXPECT_LT(player.sandbox().role().coin, coins);
    player.expectText(fmt::format("Lv.{} Ember Blade+5", level));
    player.wait(1);

    player.tap("onAutoStrengthenClicked");
    player.wait(0.15f);
    player.shotNow("strengthen_effect");
    // The automatic run stops at the role's level, here 60.
    player.waitForText("Level 60");
    player.wait(1);
    expectItemsInStep(player);

    player.tap("onStrengthenClicked");
    player.expectText("Equipment cannot outgrow your own level.");
    // The one request is from the first tap. At level 60 the client refuses without asking the
    // server.
    EXPECT_THAT(player.sandbox().requests(msg::Strengthen), SizeIs(1));
}

TEST(Strengthen, EachStepPlaysInTurnThoughARefusalComesBetween)
{
    Pilot player(Start::Veteran);
    QOR_ItemData& piece = pieceOf(kDawnblades, false);
    openPage(player, piece, ItemPage::Strengthen);
    // The reply lists the levels reached, not the gains. From level 10 the gains are 2, 7 and 1,
    // yet the marks expected below are +2, +5 and +1, so a gain of 7 is shown as +5.
    player.sandbox().replyNext(msg::AutoStrengthen, msg::AutoStrengthenReply, u8{1}, piece.getUid(),
                               std::vector<u16>{12, 19, 20});
    player.tap("onAutoStrengthenClicked");
    // Arrives while the steps are still playing and must neither stop them nor skip one.
    player.sandbox().push(msg::StrengthenReply, u8{6});

    for (const auto& [mark, level] : {std::pair{"+2", "Level 12"}, {"+5", "Level 19"}, {"+1", "Level 20"}}) {
        player.waitForText(level, 1);
        player.step(3);
        EXPECT_THAT(player.texts(), testing::Contains(mark));
    }
}

TEST(Strengthen, TheButtonsReturnAfterARefusalOrNoReply)
{
    Pilot player(Start::Veteran, {.adjust = spendAllCoins});
    openPage(player, pieceOf(kEmberHelm), ItemPage::Strengthen);
    player.tap("onStrengthenClicked");
    player.expectText("You do not have enough coins.");
    // Gives the buttons time to come back after the refusal; the next tap depends on it.
    player.wait(1.1f);

    player.sandbox().withholdNext(msg::StrengthenReply);
    player.tap("onStrengthenClicked");
    // Long enough for the client to give up on the reply. The tap that follows works only if the
    // button has been released by then.
    player.wait(15.5f);

    player.adjust([uid = pieceOf(kEmberHelm).getUid()](sandbox::Player& p) { p.state<Items>().remove(uid); });
    player.tap("onStrengthenClicked");
    player.expectText("The piece to strengthen is no longer yours.");
}

TEST(Enhance, WithTheAutomaticMaterialAndThenAChosenOne)
{
    // The extra blade has level 9 and rank 2, so it is a material with something to lose, unlike
    // the plain one that is picked automatically.
    Pilot player(Start::Veteran, {.screen = {640, 1136},
                                  .adjust = [](sandbox::Player& p) { p.state<Items>().add(kEmberBlade, 1, 9, 2); }});
    player.open(FunctionType::StoreHouseEquip);
    player.tap("onEnhanceClicked", {.row = "Ember Blade+5"});
    player.expectText("Ember Blade+6");
    player.shot("enhance");

    // The handler has the same name as the button in the bag's row, but here it is the one on the
    // enhance page.
    player.tap("onEnhanceClicked");
    player.expectText("Lv.50 Ember Blade+6");
    // A plain material has nothing to give back, so no window of returned goods follows.
    EXPECT_FALSE(player.find<QOR_LayerReturnBack>());
    player.wait(0.15f);
    player.shotNow("enhance_effect");

    player.tap("onChangeMaterialClicked");
    player.shot("enhance_materials");
    player.tap("onChooseClicked", {.row = "Ember Blade+2"});
    EXPECT_FALSE(player.find<QOR_LayerListItemEnhance>());
    player.tap("onEnhanceClicked");
    player.expectText("This material has been strengthened.");
    player.shot("enhance_question");
    player.tapText("Cancel");
    // Cancelling the question sends nothing: the single request is still the one with the
    // automatic material.
    EXPECT_THAT(player.sandbox().requests(msg::Enhance), SizeIs(1));

    player.tap("onEnhanceClicked");
    player.tap("onConfirmClicked");
    player.window<QOR_LayerReturnBack>();
    player.shot("enhance_returned");
    // Rank 5 has gone up twice, once for each material.
    EXPECT_EQ(pieceOf(kEmberBlade).getRank(), 7);
    expectItemsInStep(player);
}

TEST(Enhance, RefusesBeforeSending)
{
    Pilot player(Start::Veteran, {.adjust = spendAllCoins});
    const struct {
        u16 piece;
        const char* refusal;
        const char* picture;
    } cases[] = {{kWand, "This piece has reached the highest rank.", "enhance_highest"},
                 {kEmberHelm, "You need a spare piece", "enhance_no_material"},
                 {kEmberBlade, "You have too few coins", "enhance_too_dear"}};
    // The coins are gone in all three cases, yet the first two give their own reasons, so the rank
    // and the material are checked before the price.
    for (const auto& [piece, refusal, picture] : cases) {
        openPage(player, pieceOf(piece), ItemPage::Enhance);
        player.shot(picture);
        player.tap("onEnhanceClicked");
        player.expectText(refusal);
        player.tap("onCloseClicked");
        player.wait(3);
    }
    // The client makes these refusals itself, so the sandbox must not have seen a request.
    EXPECT_THAT(player.sandbox().requests(msg::Enhance), IsEmpty());

    openPage(player, pieceOf(kEmberHelm), ItemPage::Enhance);
    player.tap("onChangeMaterialClicked");
    player.expectText("No spare piece of the same kind and stars");
    player.shot("enhance_materials_none");
}

TEST(Enhance, AWornMaterialIsAskedAboutAndTakenOff)
{
    Pilot player(Start::Veteran);
    openPage(player, pieceOf(kTrident, false), ItemPage::Enhance);
    QOR_ItemData& spare = *instance<QOR_ItemDataCenter>()
                               .getEquipDataByCondition([](const QOR_ItemData& piece) {
                                   // The same condition that pieceOf uses for the open page, which
                                   // shows the spare at index 0. Index 1 is therefore a different
                                   // trident, free to be the material.
                                   return piece.getTypeID() == kTrident && !piece.getIsUsed();
                               })
                               .at(1);
    // Puts the material on a partner while the page is open. The reply has to be in before the
    // page is given the piece, hence the settling in between.
    QOR_ItemDataCenter::send_item_up_equip(partnerAt(4), 4, spare.getUid(), 0);
    player.settle();
    // Hands the piece over directly, as choosing a row in the material list would.
    player.window<QOR_ItemNodeEnhance>().onMaterialChange(&spare);

    player.tap("onEnhanceClicked");
    player.expectText("is wearing this material.");
    player.tap("onConfirmClicked");
    // The material was used up, so the partner's weapon position is empty, with no other piece put
    // in its place.
    EXPECT_FALSE(findFunction<QOR_FunctionFormation>()->getTeamMemberByPos(4)->getEquipDataByPos(4));
    expectItemsInStep(player);
}

TEST(Enhance, SurvivesALostReplyAndTheLossOfItsItems)
{
    Pilot player(Start::Veteran);
    openPage(player, pieceOf(kEmberBlade), ItemPage::Enhance);
    // The handler takes the request and answers nothing, so the page must free its button by
    // itself after the wait.
    player.sandbox().answerNext(msg::Enhance, [](sandbox::Session&, sandbox::Reader&) {});
    player.tap("onEnhanceClicked");
    player.wait(15.5f);

    // One view of a kind that shows nothing.
    player.sandbox().replyNext(msg::Enhance, msg::EnhanceReply, u8{1}, u64{0}, u64{0}, u8{1}, u8{1}, u16{1}, u8{99});
    player.tap("onEnhanceClicked");
    EXPECT_THAT(player.sandbox().requests(msg::Enhance), SizeIs(2));
    EXPECT_FALSE(player.find<QOR_LayerReturnBack>());

    player.tap("onChangeMaterialClicked");
    player.shot("enhance_materials_short");
    // Takes both the piece on the page and one of its materials while the list is open, so the
    // rows no longer match what is owned.
    player.adjust([worn = pieceOf(kEmberBlade).getUid()](sandbox::Player& p) {
        p.state<Items>().remove(worn);
        ASSERT_TRUE(p.state<Items>().consume(kEmberBlade));
    });
    // This row's blade is gone, so the choice is refused. The list opened afterwards still offers
    // a blade, which lets the test go on to the loss of the main piece.
    player.tap("onChooseClicked", {.nth = 1});
    player.expectText("No spare piece");
    player.tap("onChangeMaterialClicked");
    player.tap("onChooseClicked");
    player.tap("onEnhanceClicked");
    player.expectText("The piece to enhance is no longer yours.");
}

TEST(Exchange, TakesAPieceFromAnotherPartner)
{
    Pilot player(Start::Veteran);
    player.open(FunctionType::StoreHouseEquip);
    player.tap("onLevelUpClicked", {.row = "Ember Blade+5"});
    player.tap("onEquipExchangeClicked");
    player.shot("exchange");

    EXPECT_FALSE(player.canTap("onExchangeClicked", {.row = "Ember Blade+5"})) << "it is worn already";
    // A piece on another partner may be taken, unlike the one this partner already wears.
    EXPECT_TRUE(player.canTap("onExchangeClicked", {.row = "Tide Trident+9"}));

    // Its row outlives a piece that a push has removed.
    player.adjust([uid = pieceOf(kBow).getUid()](sandbox::Player& p) { p.state<Items>().remove(uid); });
    player.tap("onExchangeClicked", {.row = "Ranger's Bow+2"});
    player.expectText("That piece cannot be put on.");
    player.wait(3);

    player.tap("onExchangeClicked", {.row = "Tide Trident+9"});
    EXPECT_FALSE(player.find<QOR_ItemLayerMain>());
    // The trident has moved to the first partner. The comparison below also covers the wearers of
    // the pieces that had to make way.
    EXPECT_EQ(pieceOf(kTrident).getTargetPartnerID(), partnerAt(1));
    expectItemsInStep(player);
}

TEST(Exchange, TheTeamWindowFillsAnEmptyPositionOrSaysThatNothingFits)
{
    // These positions double as the tags of the buttons in the team window.
    constexpr u8 kBoots = 3;
    constexpr u8 kRing = 5;
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) {
                     auto& items = p.state<Items>();
                     // Goes through a copy, because removing from the list being walked would
                     // invalidate the iteration.
                     for (const sandbox::Item& item : std::list(items.all())) {
                         // Rings go whether worn or spare, so that nothing fits there. Of the
                         // boots only the Ember pair goes, which empties the position but leaves
                         // others to choose from.
                         if (item.position() == kRing || item.templateId == kEmberBoots)
                             items.remove(item.uid);
                     }
                 }});
    player.open(FunctionType::Formation);
    player.tap("onEquipClicked", {.tag = kBoots});
    player.shot("exchange_empty_position");
    // An empty position has no piece to strengthen.
    EXPECT_FALSE(player.canTap("onStrengthenClicked"));
    player.tap("onExchangeClicked", {.row = "Tide Skates"});
    EXPECT_EQ(pieceOf(kTideSkates).getTargetPartnerID(), partnerAt(1));

    player.tap("onEquipClicked", {.tag = kBoots});
    player.expectText("Lv.8 Tide Skates");
    player.tap("onExchangeClicked", {.row = "Ranger's Boots"});
    // The replaced pair is back among the spares, where a wearer of 0 means nobody.
    EXPECT_EQ(pieceOf(kTideSkates, false).getTargetPartnerID(), 0u);
    expectItemsInStep(player);

    player.tap("onEquipClicked", {.tag = kRing});
    player.expectText("Nothing to wear");
    player.shot("exchange_nothing");
}

} // namespace

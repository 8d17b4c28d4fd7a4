/*
 * Plays the level-up, evolve, awakening and star-up windows from the partner list, as a player
 * would by tapping. Most tests start from owning(), which fixes the uids, so that requests can be
 * compared byte by byte and the leader is uid 1. A scripted reply stands in for the server where a
 * test needs a refusal, a lost answer or a partner that the server does not know. After real
 * training the tests compare the store, the header and the card with the server's values.
 */
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/reward/QOR_LayerReturnBack.h"
#include "Game/core/scene/QOR_LayerUpgradeEffect.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/partners/detail/QOR_CardLayerMain.h"
#include "Game/partners/evolve/QOR_CardLayerEnhance.h"
#include "Game/partners/evolve/QOR_LayerCardEnhanceInfo.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/partners/starup/QOR_UpgradeDataConfig.h"
#include "Game/partners/starup/QOR_UpgradeLayerMain.h"
#include "Sandbox/world/Items.h"
#include "Tests/Journeys/partners/PartnerChecks.h"

namespace {

using sandbox::Bytes;
using Effect = QOR_LayerUpgradeEffect::Type;

constexpr u32 kVulpa = 4040;
constexpr u32 kCrumb = 1010;
constexpr u16 kEvolveStone = 30001;
constexpr u16 kApple = 30101;
constexpr u16 kCake = 30104;

struct Card {
    u32 typeId;
    u16 level = 1;
    u16 rank = 0;
};

/// A veteran who owns only these partners, with the uids 1, 2, 3 and so on. The first is the whole team.
PilotOptions owning(std::vector<Card> cards, engine::Size screen = {640, 960})
{
    // The cards are captured by value, because the function runs after this call has returned.
    return {.screen = screen, .adjust = [cards](sandbox::Player& p) {
                auto& partners = p.state<sandbox::Partners>();
                // Comes before the team is replaced, as the old members' uids are needed to take
                // their equipment off.
                for (const u64 member : partners.team)
                    p.state<sandbox::Items>().passEquipment(member, 0);
                partners = {.team = {1}};
                for (u64 uid = 0; const Card& card : cards) {
                    // Counts up before use, so the first card gets uid 1, which the team above
                    // names as its only member.
                    partners.owned[++uid] = sandbox::makePartner(card.typeId, card.level, card.rank);
                    partners.owned[uid].uid = uid;
                }
            }};
}

// The tap takes the first matching button, and the list puts the team on top, so this is the
// leader's row.
void openForLeader(Pilot& player, std::string_view button)
{
    player.open(FunctionType::Partner);
    player.tap(button);
}

// Sets one spare stack that must already exist, since the result of findSpare() is used without a
// check.
void setStock(Pilot& player, u16 templateId, u16 count)
{
    player.adjust([=](sandbox::Player& p) {
        auto& items = p.state<sandbox::Items>();
        items.setCount(*items.findSpare(templateId), count);
    });
}

// Waits for the effect to close by itself, so the next tap does not land while it is still open.
void expectCelebration(Pilot& player, Effect type)
{
    EXPECT_EQ(player.window<QOR_LayerUpgradeEffect>().getAnimationType(), type);
    player.waitUntil([&] { return !player.find<QOR_LayerUpgradeEffect>(); });
}

/// The store and the header's power both agree with the server.
void expectInStep(Pilot& player)
{
    expectPartnersInStep(player);
    const u64 power = player.sandbox().inspect(sandbox::fightPower);
    EXPECT_EQ(findFunction<QOR_FunctionFormation>()->getFightPower(), power);
    player.expectText(std::to_string(power));
}

/// From the list: the leader's card shows the attack that the server has worked out.
void expectCardInStep(Pilot& player)
{
    const u32 attack = player.sandbox().inspect([](sandbox::Player& p) { return sandbox::findPartner(p, 1)->attack; });
    player.tap("onIconClicked");
    player.window<QOR_CardLayerMain>();
    EXPECT_EQ(std::ranges::count(player.texts(), std::to_string(attack)), 2) << "on the card, and on its row";
}

TEST(LevelUp, FeedsWhatWasPlacedAsOneEntryPerStack)
{
    Pilot player(Start::Veteran, owning({{kVulpa, 20}}));
    setStock(player, kCake, 1);
    const auto uidOf = [&](u16 food) {
        return player.sandbox().inspect(
            [=](sandbox::Player& p) { return p.state<sandbox::Items>().findSpare(food)->uid; });
    };
    const u64 apples = uidOf(kApple);
    const u64 cake = uidOf(kCake);
    openForLeader(player, "onUpdateLvClicked");
    player.tap("onLevelUpClicked");
    player.expectText("Put some food in the slots first.");

    // The stock of one cake is used up by placing it, so its entry disappears. Tapping the slot's
    // icon gives it back.
    player.tapText("Total 1");
    player.expectNoText("Festival Cake");
    player.tap("onIconClicked");
    player.expectText("Festival Cake");
    for (const auto* stack : {"Total 1", "Total 99", "Total 98", "Total 97"})
        player.tapText(stack);
    // Three apples at 100 each and one cake at 10000.
    player.expectText("+10300");
    player.wait(3);
    player.shot("level_up");

    // A refusal must leave the placed food where it is, since the next tap sends it again without
    // placing anything.
    player.sandbox().replyNext(10422, 10423, u8{3});
    player.tap("onLevelUpClicked");
    player.expectText("You do not have that much food.");
    player.tap("onLevelUpClicked");
    // Four taps become two entries, because the units from one stack are added up.
    EXPECT_EQ(player.sandbox().requests(10422).back(), sandbox::encode(u64{1}, u16{2}, apples, u16{3}, cake, u16{1}));
    player.expectText("29 / 60");
    player.expectNoText("+10300");
    expectInStep(player);
    player.tap("onCloseClicked");
    player.expectText("Lv.29 Vulpa");
    expectCardInStep(player);

    // The count 258 is 1 * 256 + 2, so it ends the request as the bytes 1 and 2 and shows the high
    // byte going first. Stack 5 is written before stack 7.
    QOR_PartnerDataCenter::send_partner_levelup(9, {{7, 258}, {5, 1}});
    player.settle();
    EXPECT_EQ(player.sandbox().requests(10422).back(),
              (Bytes{0, 0, 0, 0, 0, 0, 0, 9, 0, 2, 0, 0, 0, 0, 0, 0, 0, 5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 7, 1, 2}));
}

TEST(LevelUp, AutoFillStopsAtEightUnitsOrAtTheRolesLevel)
{
    Pilot player(Start::Veteran, owning({{kVulpa, 59}}, {640, 1136}));
    setStock(player, kApple, 9);
    openForLeader(player, "onUpdateLvClicked");
    player.tap("onOnkeyClicked");
    player.expectText("There is no room for more food.");
    // Eight apples at 100 each fill the slots, although a ninth is in stock.
    player.expectText("+800");
    player.tap("onLevelUpClicked");

    player.tap("onOnkeyClicked");
    player.tap("onLevelUpClicked");
    // The third fill ends for the other reason: the food placed is already enough to reach the
    // role's level of 60.
    player.tap("onOnkeyClicked");
    player.expectText("That is enough food");
    player.wait(3);
    player.shot("level_up_tall");
    player.tap("onLevelUpClicked");
    player.expectText("60 / 60");
    player.tap("onOnkeyClicked");
    player.expectText("already reached your own level");
    expectInStep(player);
}

TEST(Evolve, UsesUpChosenPartnersAfterAWarningAndReturnsTheirStones)
{
    Pilot player(Start::Veteran, owning({{kVulpa, 30, 3}, {kCrumb}, {4070, 20, 10}}));
    openForLeader(player, "onEnhanceClicked");
    player.tap("onBtnEvolveClick");
    player.expectText("Add some materials first.");
    player.wait(3);
    player.tap("onShowInfo");
    player.shot("evolve_info");
    player.tapAt({8, 480});
    EXPECT_FALSE(player.find<QOR_LayerCardEnhanceInfo>());

    // The tag picks one of the material slots; an empty one opens the chooser.
    player.tap("onAddMeterial", {.tag = 7});
    player.tap("onSelectChooseClicked");
    player.tap("onSelectChooseClicked", {.nth = 1});
    player.expectText("2/10");
    player.shot("evolve_chooser");
    player.tap("onCloseClicked");
    // The window already shows the rank that the evolve will reach, and the store must hold the
    // same 9 at the end.
    player.expectText("Vulpa+9");
    player.shot("evolve");

    // Refuses the first attempt. The chosen partners stay in place, so the second one only has to
    // pass the warning again.
    player.sandbox().replyNext(10424, 10425, u8{6});
    player.tap("onBtnEvolveClick");
    player.expectText("A trained partner of four stars");
    player.tapText("Evolve");
    player.expectText("not have enough coins");
    player.tap("onBtnEvolveClick");
    player.tapText("Evolve");
    EXPECT_EQ(player.sandbox().requests(10424).back(),
              (Bytes{0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 3}));
    expectCelebration(player, Effect::Breakthrough);
    player.window<QOR_LayerReturnBack>();
    player.shot("evolve_returned");
    EXPECT_EQ(instance<QOR_PartnerDataCenter>().getPartnerDataByUid(1)->getRank(), 9);
    expectInStep(player);
}

TEST(Evolve, QuickAddTakesPlainPartnersAndTheChooserStopsAtTen)
{
    std::vector<Card> cards{{kVulpa, 30, 14}, {4070}, {kCrumb, 1, 2}};
    // Eleven plain Crumbs, one more than the ten materials that fit.
    cards.insert(cards.end(), 11, {kCrumb});
    Pilot player(Start::Veteran, owning(cards, {640, 1136}));
    openForLeader(player, "onEnhanceClicked");
    const auto& window = player.window<QOR_CardLayerEnhance>();
    player.tap("onBtnQuickAddClick");
    EXPECT_EQ(window.getChooseNum(), 10);
    player.shot("evolve_tall");

    // Tapping a filled slot empties it; the same tap on the now empty slot opens the chooser.
    player.tap("onAddMeterial", {.tag = 4});
    EXPECT_EQ(window.getChooseNum(), 9);
    player.tap("onAddMeterial", {.tag = 4});
    player.tap("onSelectChooseClicked");
    // The first choice brings the number back to ten, so this one is refused.
    player.tap("onSelectChooseClicked", {.nth = 1});
    player.expectText("at most 10 materials");
    player.tap("onCloseClicked");

    player.tap("onBtnEvolveClick");
    expectCelebration(player, Effect::Breakthrough);
    EXPECT_EQ(window.getChooseNum(), 0);
    expectInStep(player);
    player.tap("onBtnQuickAddClick");
    // Ten of the eleven plain Crumbs are used up, so quick add finds one.
    EXPECT_EQ(window.getChooseNum(), 1) << "neither the rare nor the evolved partner";
}

TEST(Evolve, TellsMaterialsApartByTheWholeUidAndSkipsAnEmptyRewardView)
{
    // 4294967298, whose lower 32 bits are 2, the uid of the Crumb. Cut to 32 bits, both materials
    // would look like the same one.
    constexpr u64 kTwinUid = (u64{1} << 32) + 2;
    Pilot player(Start::Veteran, owning({{kVulpa, 30, 14}, {kCrumb}}));
    sandbox::Partner twin = sandbox::makePartner(kCrumb);
    twin.uid = kTwinUid;
    // Goes to the client alone. The server does not own the twin, so the evolve below needs a
    // scripted reply and nothing is compared with the server afterwards.
    player.push(partner::msg::Added, twin);

    openForLeader(player, "onEnhanceClicked");
    player.tap("onAddMeterial");
    player.tap("onSelectChooseClicked");
    player.tap("onSelectChooseClicked", {.nth = 1});
    player.tap("onCloseClicked");

    constexpr u8 kNoReward = 0;
    // The reward list has one entry, and that entry is empty, so no window for returned items may
    // open.
    player.sandbox().replyNext(10424, 10425, u8{1}, u64{1}, std::vector<u64>{2, kTwinUid}, std::vector{kNoReward});
    player.tap("onBtnEvolveClick");
    EXPECT_EQ(player.sandbox().requests(10424).back(), sandbox::encode(u64{1}, std::vector<u64>{2, kTwinUid}));
    expectCelebration(player, Effect::Breakthrough);
    EXPECT_FALSE(player.find<QOR_LayerReturnBack>());
}

TEST(Evolve, AwakensAtRankNineWithStones)
{
    Pilot player(Start::Veteran, owning({{kVulpa, 30, 9}}));
    openForLeader(player, "onEnhanceClicked");
    // At rank 9 only the awakening leads on, so the evolve button is not on offer.
    EXPECT_FALSE(player.canTap("onBtnEvolveClick"));
    player.shot("awaken");
    setStock(player, kEvolveStone, 9);
    player.expectText("9/10");
    player.tap("onBtnAwakenClick");
    player.expectText("You lack the items");

    setStock(player, kEvolveStone, 10);
    player.tap("onBtnAwakenClick");
    expectCelebration(player, Effect::Awakening);
    EXPECT_FALSE(player.canTap("onBtnAwakenClick"));
    expectInStep(player);
    player.tap("onCloseClick");
    // The awakening changes the name, and at rank 10 no plus number follows it.
    player.expectText("Lv.30 Vulpara");
    expectCardInStep(player);
}

TEST(Evolve, RefusesTheTopRankAndAnAwakeningAboveTheRolesLevel)
{
    // The leader has no rank left to gain. The second partner could still awaken, but the role's
    // level of 60 is not enough for it.
    Pilot player(Start::Veteran, owning({{kVulpa, 60, 40}, {4050, 60, 39}}));
    openForLeader(player, "onEnhanceClicked");
    player.shot("evolve_top");
    player.tap("onAddMeterial");
    player.expectText("reached the highest rank");
    player.tap("onCloseClick");

    player.tap("onEnhanceClicked", {.nth = 1});
    player.tap("onBtnAwakenClick");
    player.expectText("Your level is too low");
    EXPECT_THAT(player.sandbox().requests(10424), testing::IsEmpty());
}

TEST(StarUp, ReplacesTheTeamMemberUntilItsLastForm)
{
    Pilot player(Start::Veteran, owning({{kVulpa, 50, 3}, {kVulpa, 2}, {kVulpa}, {kVulpa}}));
    openForLeader(player, "oUpgradeClicked");
    player.expectText("+20%");
    // Two untrained copies are owned and one is needed. The Vulpa at level 2 does not count.
    player.expectText("2/1");
    player.shot("star_up");
    player.tap("onUpgradeClicked");
    EXPECT_EQ(player.sandbox().requests(10477).back(), (Bytes{0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 3}));
    expectCelebration(player, Effect::StarUpgrade);
    EXPECT_EQ(findFunction<QOR_FunctionFormation>()->getTeamMemberByPos(1)->getPartnerData()->getTypeId(), 14040u);
    expectInStep(player);

    // One untrained copy is left and the next step asks for more, so it works only after another
    // has been added.
    player.tap("onUpgradeClicked");
    player.expectText("You need more untrained copies");
    player.adjust([](sandbox::Player& p) { sandbox::addPartner(p, kVulpa); });
    player.tap("onUpgradeClicked");
    expectCelebration(player, Effect::StarUpgrade);
    player.expectText("no further star upgrade");
    EXPECT_FALSE(player.canTap("onUpgradeClicked"));
    player.wait(3);
    player.shot("star_up_last");
    expectInStep(player);
    player.tap("onCloseClicked");
    // Five cards in all, less one and then two used up, leave the leader and the Vulpa at level 2.
    player.expectText("Total 2");
    expectCardInStep(player);
}

TEST(StarUp, StaysOpenWhileItWaitsAndWorksAgainAfterALostReply)
{
    Pilot player(Start::Veteran, owning({{kVulpa, 50}, {kVulpa}, {4050, 29}}, {640, 1136}));
    openForLeader(player, "oUpgradeClicked");
    player.shot("star_up_tall");
    // Reads the request to its end but sends no answer, which keeps the window waiting.
    player.sandbox().answerNext(10477, [](sandbox::Session&, sandbox::Reader& request) {
        request.get<u64>();
        request.get<std::vector<u64>>();
    });
    player.tap("onUpgradeClicked");
    EXPECT_FALSE(player.canTap("onCloseClicked"));
    // Long enough for the window to give up on the reply, after which its button works again.
    player.wait(16);
    setStock(player, 30002, 9);
    player.tap("onUpgradeClicked");
    player.expectText("not have enough Star Stones");

    player.window<QOR_UpgradeLayerMain>().onLeftCardClicked();
    player.tap("onSelectClicked", {.row = "Lv.29 Greymane"});
    // The chosen partner has level 29 and the star upgrade asks for 30.
    player.expectText("29/30");
    player.tap("onUpgradeClicked");
    player.expectText("Raise this partner's level first.");
}

TEST(StarUp, AsksBeforeUsingUpABetterCardAndNamesNoIncreaseOverNothing)
{
    Pilot player(Start::Veteran, owning({{kVulpa, 50}, {kVulpa + partner::kCardIdStep}}));
    // Replaces the loaded rows before the window opens: the upgrade now costs a 14040, which is a
    // better card than a plain copy, and the base attack is 0.
    const auto rows = QOR_XmlFile::parse(R"(<rows><up_star stepIcon="4040" gerCostId="14040" gerCost="1"/>
        <general pettypeid="4040" gestar="4" upstarpetid="14040" petAttack="0" petHpMax="1" petname="Vulpa"
                 petface="face/vulpa_1.png" petcard="face/vulpa_1.png"/></rows>)");
    instance<QOR_UpgradeDataConfig>().getUpgradeDataByCardId(kVulpa)->readXmlNode(*rows.selectFirst("rows|up_star"));
    findPartnerTemplate(kVulpa)->readXmlNode(*rows.selectFirst("rows|general"));

    openForLeader(player, "oUpgradeClicked");
    // The HP line is the only one with a percentage, as an increase over an attack of 0 has none.
    EXPECT_EQ(std::ranges::count_if(player.texts(), [](const auto& text) { return text.ends_with('%'); }), 1);

    player.tap("onUpgradeClicked");
    player.shot("star_up_warning");
    player.tapText("Cancel");
    // Cancelling must send nothing; the single request further down comes from confirming.
    EXPECT_THAT(player.sandbox().requests(10477), testing::IsEmpty());
    player.tap("onUpgradeClicked");
    player.tap("onConfirmClicked");
    EXPECT_EQ(player.sandbox().requests(10477).size(), 1u);
}

TEST(Training, ItsWindowsSayThatTheyShowThePartnersOwnValues)
{
    // The list and the card count the equipment and the bonds in; these windows do not.
    Pilot player(Start::Veteran);
    // The windows name their close handlers differently, so each button is listed with its own.
    const struct {
        const char* button;
        const char* close;
    } windows[] = {{"onUpdateLvClicked", "onCloseClicked"},
                   {"onEnhanceClicked", "onCloseClick"},
                   {"oUpgradeClicked", "onCloseClicked"}};
    for (const auto& [button, close] : windows) {
        SCOPED_TRACE(button);
        openForLeader(player, button);
        player.expectText("Base attack");
        player.expectText("Base HP");
        player.tap(close);
    }
}

TEST(Training, APartnerOfAnUnknownTemplateOpensEveryWindow)
{
    Pilot player(Start::Veteran, owning({{kVulpa, 30}}));
    // Reaches only the client, whose whole list becomes this one card. The server still has a
    // Vulpa as uid 1, so no test against its records follows.
    player.sandbox().push(
        partner::msg::ListReply,
        std::vector{sandbox::Partner{.uid = 1, .typeId = 999, .level = 30, .attack = 4321, .maxHp = 1}});
    // Asks for the positions again, so that the team is built anew with the card that now has uid
    // 1.
    QOR_FunctionFormation::send_partner_pos_list();
    player.settle();

    openForLeader(player, "onUpdateLvClicked");
    player.tap("onOnkeyClicked");
    player.tap("onCloseClicked");
    player.tap("onEnhanceClicked");
    player.tap("onBtnQuickAddClick");
    player.tap("onCloseClick");
    player.tap("oUpgradeClicked");
    player.tap("onUpgradeClicked");

    player.open(FunctionType::Formation);
    // The attack comes from the record itself, so it is shown even without a template.
    player.expectText("4321");
    player.tap("onAdjustFormationClicked");
}

} // namespace

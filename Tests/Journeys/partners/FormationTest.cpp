/*
 * Plays the team screen and the windows reached from it: choosing and moving partners, wearing and
 * reinforcing equipment, the chain window, and another player's lineup opened from a team
 * comparison. Taps and drags go through the Pilot, the simulated server answers, and the tests
 * compare the labels with the shared formation data. A refusal or an odd answer is arranged with
 * replyNext before the tap that sends the request. After an answer the team screen ignores taps
 * for a while, so awaitScreen comes before the next one.
 */
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/detail/QOR_ItemLayerMain.h"
#include "Game/partners/compare/QOR_TeamLayerCompare.h"
#include "Game/partners/data/QOR_PartnerDestiny.h"
#include "Game/partners/detail/QOR_CardLayerMain.h"
#include "Game/partners/evolve/QOR_CardLayerEnhance.h"
#include "Game/partners/formation/QOR_FormationEnhance.h"
#include "Game/partners/formation/QOR_FormationLayerAdjust.h"
#include "Game/partners/formation/QOR_FormationLayerMain.h"
#include "Game/partners/formation/QOR_FormationLayerSelectItem.h"
#include "Game/partners/formation/QOR_FormationLayerSelectPartner.h"
#include "Game/partners/formation/QOR_FormationNodeAdjustPartner.h"
#include "Game/partners/levelup/QOR_CardLayerLevelUp.h"
#include "Game/partners/starup/QOR_UpgradeLayerMain.h"
#include "Sandbox/features/partners/OtherLineups.h"
#include "Tests/Journeys/partners/PartnerChecks.h"

namespace {

using sandbox::Bytes;
using testing::IsEmpty;
namespace msg = formation::msg;

constexpr Size kTallScreen{640, 1136};
// The four bytes differ, so the request bytes 1, 2, 3, 4 expected further down also prove the
// order in which the id is written, highest byte first.
constexpr u32 kRivalId = 0x01020304;

QOR_FunctionFormation& team()
{
    return *findFunction<QOR_FunctionFormation>();
}

// The returned window belongs to the scene, so the reference is good only while the team screen
// stays open.
QOR_FormationLayerMain& openTeam(Pilot& player)
{
    player.open(FunctionType::Formation);
    return player.window<QOR_FormationLayerMain>();
}

/// The team screen takes no taps for two seconds after each message.
void awaitScreen(Pilot& player)
{
    // Slightly more than the two seconds, so that the block has certainly run out.
    player.wait(2.1f);
}

// Drags sideways across the large card. A negative distance moves left and brings the next
// partner, a positive one the previous partner.
void swipe(Pilot& player, float distance)
{
    const Vec2 card = engine::screenSize().center() + Vec2{0, 60};
    player.drag(card, card + Vec2{distance, 0});
}

// The index starts at 0 while team positions start at 1, so in a full team index 3 shows position
// 4.
void showCard(Pilot& player, int displayIndex)
{
    player.tap("onNodeClicked", {.nth = displayIndex});
}

// Looks the card up by the position it stands on now, so after a swap the same number finds
// another partner's card. Without a match it records a failure and returns a default point.
Vec2 placeOfCard(Pilot& player, u8 pos)
{
    for (const auto* card : player.findAll<QOR_FormationNodeAdjustPartner>()) {
        if (card->getPos() == pos)
            return card->worldPosition();
    }
    ADD_FAILURE() << "no card on position " << int(pos);
    return {};
}

TEST(Formation, TheStripPagesBothWaysAndHoldsAtItsEnds)
{
    Pilot player(Start::Veteran);
    const auto& screen = openTeam(player);
    player.shot("formation");

    // The distance does not multiply the pages: -200 turns one page just as -40 does. The first
    // entry pulls back at index 0 and stays there. After the pull of -200 at index 5 a swipe of 40
    // still shows 5, although 40 was enough to go from 2 to 1 earlier, and the next swipe of 200
    // leads to 4.
    const struct {
        float distance;
        int shown;
    } kSwipes[] = {{80, 0},  {-200, 1}, {-200, 2}, {40, 1}, {-40, 2}, {-40, 3},
                   {-40, 4}, {-40, 5},  {-200, 5}, {40, 5}, {200, 4}};
    for (const auto& [distance, shown] : kSwipes) {
        swipe(player, distance);
        // Every swipe starts from where the one before ended, so the first mismatch stops the
        // test.
        ASSERT_EQ(screen.getShownSlot()->getIndex(), shown) << "after a swipe of " << distance;
        player.expectText(screen.getShownSlot()->getPartnerData()->getName());
    }

    // The swipes ended at index 4. Tapping card 2 and swiping back must give 1, which shows that
    // paging goes on from the tapped card.
    showCard(player, 2);
    swipe(player, 40);
    EXPECT_EQ(screen.getShownSlot()->getIndex(), 1);

    player.tap("onCloseClicked");
    EXPECT_EQ(player.find<QOR_FormationLayerMain>(), nullptr);
}

TEST(Formation, OnlyTheShownPartnersBondsAreNamed)
{
    Pilot player(Start::Veteran, {.screen = kTallScreen});
    openTeam(player);
    player.shot("formation_tall");

    // Collects the bond names of all partners shown so far. Returning to 4 and 0 at the end checks
    // that names hidden in between come back, and that the other partners' names are gone.
    std::set<std::string> seen;
    for (const int index : {0, 1, 2, 3, 4, 5, 4, 0}) {
        showCard(player, index);
        std::set<std::string> bonds;
        // The same index is used for the strip's cards and for the team list, so both must be in
        // the same order.
        for (const auto& bond : team().getTeam()[index]->getPartnerData()->getPartnerTemplate()->getDestinys())
            bonds.insert(bond->getName());
        seen.insert(bonds.begin(), bonds.end());
        for (const std::string& name : seen)
            EXPECT_EQ(player.sees(name), bonds.contains(name)) << name;
    }
}

TEST(Formation, ANewPlayerStandsUpASecondPartner)
{
    Pilot player(Start::NewPlayer);
    openTeam(player);
    player.expectText("Lv.20");
    player.shot("formation_new");

    // Tapping a place without a partner opens the chooser, which then covers the equipment
    // buttons.
    showCard(player, 1);
    player.shot("formation_choose_partner");
    EXPECT_FALSE(player.canTap("onEquipClicked"));
    player.tap("onSelectClicked");
    EXPECT_EQ(player.find<QOR_FormationLayerSelectPartner>(), nullptr);
    // Stops the test on failure, because the partner is dereferenced below.
    ASSERT_NE(team().getTeamMemberByPos(2), nullptr);

    awaitScreen(player);
    swipe(player, -80);
    player.expectText(team().getTeamMemberByPos(2)->getPartnerData()->getName());

    player.tap("onAdjustFormationClicked");
    player.expectText("level 4");
    // The second partner has taken the last open place. With only the first one standing, a new
    // player does get an add button here, as the test of the position screen shows.
    EXPECT_FALSE(player.canTap("onAddClicked"));
    player.shot("formation_positions_locked");
}

TEST(Formation, ReplacingAPartnerShowsTheNewcomerOrTheRefusal)
{
    Pilot player(Start::Veteran);
    const auto& screen = openTeam(player);
    showCard(player, 3);

    player.tap("onPartnerReplaceClicked");
    player.tap("onSelectClicked");
    EXPECT_EQ(team().getTeamMemberByPos(4)->getPartnerData()->getTypeId(), 7010u);
    player.expectText(screen.getShownSlot()->getPartnerData()->getName());
    expectPartnersInStep(player);

    awaitScreen(player);
    player.tap("onPartnerReplaceClicked");
    // Puts result 4 in place of the server's own answer. The chooser has to close on a refusal as
    // well.
    player.sandbox().replyNext(msg::StandUp, msg::StandUpReply, u8{4});
    player.tap("onSelectClicked");
    player.expectText("already in the team");
    EXPECT_EQ(player.find<QOR_FormationLayerSelectPartner>(), nullptr);
}

TEST(Formation, CardsAreDraggedBetweenPositionsAndReturnWhenRefused)
{
    Pilot player(Start::Veteran);
    openTeam(player);
    player.tap("onAdjustFormationClicked");
    player.shot("formation_positions");
    // Both places are noted before any card moves, since they are what later positions are
    // compared with.
    const Vec2 first = placeOfCard(player, 1);
    const Vec2 last = placeOfCard(player, 6);
    const u64 mover = team().getTeamMemberByPos(1)->getUid();

    // A drop this close still belongs to the card's own position, so nothing is sent and the card
    // goes back.
    player.drag(first, first + Vec2{40, 40});
    player.wait(0.2f);
    EXPECT_THAT(player.sandbox().requests(msg::Move), IsEmpty());
    EXPECT_EQ(placeOfCard(player, 1), first);

    auto& positions = player.window<QOR_FormationLayerAdjust>();
    // The touch handlers are called directly because a drag ends in a release, and here the touch
    // is cancelled over another card. The cancel event carries no position, so the card has to be
    // put back from what the screen remembers.
    positions.onTouchBegan({.position = first});
    positions.onTouchMoved({.position = last});
    positions.onTouchCancelled({});
    player.wait(0.2f);
    EXPECT_EQ(placeOfCard(player, 1), first);

    player.sandbox().replyNext(msg::Move, msg::MoveReply, u8{3});
    player.drag(first, last);
    player.expectText("not open yet");
    awaitScreen(player);
    EXPECT_EQ(placeOfCard(player, 1), first);

    // The drop misses the centre of position 6 by 70 and 90 and still counts as 6. The request
    // holds the old and the new position, 1 and 6.
    player.drag(first, last + Vec2{70, -90});
    awaitScreen(player);
    EXPECT_EQ(player.sandbox().requests(msg::Move).back(), (Bytes{1, 6}));
    EXPECT_EQ(team().getPartnerPosByPartnerUid(mover), 6);
    // The two partners have changed places, yet each position is still found where it was: the
    // cards settled exactly on the two spots.
    EXPECT_EQ(std::pair(placeOfCard(player, 1), placeOfCard(player, 6)), std::pair(first, last));

    player.tap("onCloseClicked");
    EXPECT_EQ(player.window<QOR_FormationLayerMain>().getShownSlot()->getPos(), 2);
}

TEST(Formation, ThePositionScreenFillsAnEmptyPosition)
{
    Pilot player(Start::NewPlayer, {.screen = kTallScreen});
    openTeam(player);
    player.tap("onAdjustFormationClicked");
    player.shot("formation_positions_free_tall");

    // The tag of an add button is the position it fills.
    player.tap("onAddClicked", {.tag = 5});
    player.tap("onSelectClicked");
    EXPECT_EQ(player.find<QOR_FormationLayerSelectPartner>(), nullptr);
    awaitScreen(player);
    // The release is 400 to the right of position 1, which counts as position 3, so the newcomer
    // moves there from 5.
    player.drag(placeOfCard(player, 5), placeOfCard(player, 1) + Vec2{400, 0});
    EXPECT_NE(team().getTeamMemberByPos(3), nullptr);

    // The team screen hides the role header and this one shows it: leaving both at once must bring it back.
    player.open(FunctionType::Home);
    EXPECT_TRUE(QOR_SceneMain::getCurrentInstance()->getRoleHeader()->isVisible());
}

TEST(Formation, OneKeyEquipAndAutoReinforceBuildTheChain)
{
    Pilot player(Start::Veteran);
    const auto& screen = openTeam(player);
    showCard(player, 4);
    const QOR_TeamPartner& slot = *screen.getShownSlot();
    // This partner does not wear six pieces yet, so the button gives a hint instead of opening the
    // chain window.
    player.tap("onPartnerEnhanceClicked");
    player.expectText("Wear all six pieces");

    player.tap("onOnekeyEquipClicked");
    player.expectText("Power +");
    for (const auto& piece : slot.getEquips())
        player.expectText(piece->getName());
    awaitScreen(player);
    // The best pieces are already on, so a second request finds nothing to change.
    player.tap("onOnekeyEquipClicked");
    player.expectText("nothing better");

    awaitScreen(player);
    player.tap("onEnhanceAutoClicked");
    player.shot("formation_reinforce_question");
    // At this player's level the game asks first, and nothing may be sent until the question is
    // confirmed. The next test covers level 39, where no question comes.
    EXPECT_THAT(player.sandbox().requests(msg::AutoReinforce), IsEmpty());
    player.tapText("Confirm");
    player.expectText("Equipment strengthened!");
    player.expectText("Chain step");
    player.shot("formation_reinforced");
    player.expectText(std::to_string(slot.getPower()));

    awaitScreen(player);
    player.tap("onPartnerEnhanceClicked");
    // The next step needs ten levels for each step counted from one: with 3 steps reached, the
    // label must end in 40.
    const int needed = 10 * (slot.getPartnerData()->getEnhance() + 1);
    player.expectText(fmt::format("{}/{}", slot.getEquipDataByPos(1)->getLevel(), needed));
    player.shot("formation_chain");

    auto& chain = player.window<QOR_FormationEnhance>();
    // The window is set directly to both extremes, below the first step and beyond the last, which
    // this team does not reach by itself.
    chain.setEnhanceLevel(0);
    player.expectText("No chain yet");
    player.expectNoText("Dodge");
    chain.setEnhanceLevel(200);
    player.expectText("Star Chain");
    player.expectText("The chain is complete!");
    player.tap("onCloseClicked");
    EXPECT_EQ(player.find<QOR_FormationEnhance>(), nullptr);
}

TEST(Formation, AutoReinforceAsksNothingAtLowLevelsAndPairsOnlyUidsThatHaveALevel)
{
    // The level is lowered before the game starts, so the tap sends its request without a
    // question.
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& p) { p.setLevel(39); }});
    const ItemList& worn = openTeam(player).getShownSlot()->getEquips();
    const u8 untouched = worn[1]->getLevel();

    // Two uids come with a single level: the first piece becomes 77 and the second keeps its own.
    // The level is applied even though result 2 reports too few coins.
    player.sandbox().replyNext(msg::AutoReinforce, msg::AutoReinforceReply, u8{2},
                               std::vector{worn[0]->getUid(), worn[1]->getUid()}, std::vector<u16>{77});
    player.tap("onEnhanceAutoClicked");
    player.expectText("You need more coins.");
    EXPECT_EQ(std::pair(worn[0]->getLevel(), worn[1]->getLevel()), std::pair(u8{77}, untouched));

    awaitScreen(player);
    // Nine levels without a uid have no piece to go to, so the 77 from before must still be shown.
    player.sandbox().replyNext(msg::AutoReinforce, msg::AutoReinforceReply, u8{1}, std::vector<u64>{},
                               std::vector<u16>(9, 1));
    player.tap("onEnhanceAutoClicked");
    player.expectText("Lv.77");
}

TEST(Formation, AnEquipPositionIsFilledAndChangedByTaps)
{
    Pilot player(Start::Veteran);
    const auto& screen = openTeam(player);
    showCard(player, 4);
    const QOR_TeamPartner& slot = *screen.getShownSlot();
    constexpr u8 kRingPos = 5;
    ASSERT_EQ(slot.getEquipDataByPos(kRingPos), nullptr);

    const QOR_ItemData* worn = nullptr;
    // Round 0 takes the first row and must fill the empty position; round 1 takes the second row,
    // and the piece must differ from the one put on in round 0.
    for (int round = 0; round < 2; ++round) {
        player.tap("onEquipClicked", {.tag = kRingPos});
        player.tap("onExchangeClicked", {.nth = round});
        awaitScreen(player);
        ASSERT_NE(slot.getEquipDataByPos(kRingPos), worn);
        worn = slot.getEquipDataByPos(kRingPos);
        EXPECT_EQ(player.find<QOR_ItemLayerMain>(), nullptr);
        player.expectText(worn->getName());
        player.expectText(std::to_string(slot.getPower()));
    }
}

// Taps a button of the team screen, expects a window of the given type and closes it, so that the
// next visit starts from the team screen again.
template <class Window>
void visit(Pilot& player, std::string_view handler)
{
    player.tap(handler);
    player.window<Window>().popWindow();
}

TEST(Formation, TheShownPartnerIsInspectedAndUpgradedFromHere)
{
    Pilot player(Start::Veteran);
    const auto& screen = openTeam(player);
    showCard(player, 1);
    visit<QOR_CardLayerMain>(player, "onCardClicked");
    visit<QOR_CardLayerMain>(player, "onCardTeamSkillClicked");
    visit<QOR_CardLayerLevelUp>(player, "onLevelUpClicked");
    visit<QOR_CardLayerEnhance>(player, "onEnhanceClicked");

    player.tap("onUpgradeClicked");
    auto& upgrade = player.window<QOR_UpgradeLayerMain>();
    // Both windows have a handler of this name: the first tap opened the upgrade window, and this
    // one starts the upgrade inside it.
    player.tap("onUpgradeClicked");
    player.wait(3);
    upgrade.popWindow();
    // Read after the upgrade, through the screen's own slot, so it also shows that the team holds
    // the new type.
    const QOR_PartnerData& upgraded = *screen.getShownSlot()->getPartnerData();
    EXPECT_EQ(upgraded.getTypeId(), 14040u);
    player.expectText(upgraded.getName());
    player.expectText(std::to_string(upgraded.getFightPower()));
}

TEST(Formation, TheEquipmentChooserPutsAPieceOn)
{
    constexpr u8 kWeaponPos = 4;
    Pilot player(Start::Veteran);
    auto& screen = openTeam(player);
    showCard(player, 4);
    const auto chooser = team().createSelectEquipWindow(ItemType::Weapon);
    // Position, wearer and callback are set before the window is pushed. The callback marks the
    // team screen for redrawing, and the new piece's name is looked for there.
    chooser->setSourcePos(kWeaponPos);
    chooser->setTargetUid(screen.getShownSlot()->getUid());
    chooser->setEquippedCallBack([&screen] { screen.dirtyWindow(); });
    screen.pushWindow(chooser);
    player.shot("formation_choose_equipment");

    player.tap("onChooseClicked");
    EXPECT_EQ(chooser->parent(), nullptr);
    // The chooser lists the weapons from the end, so its first button belongs to the last weapon
    // of the query.
    const auto& topRow = instance<QOR_ItemDataCenter>().queryItemsByType(ItemType::Weapon).back();
    EXPECT_EQ(screen.getShownSlot()->getEquipDataByPos(kWeaponPos), topRow.get());
    player.expectText(topRow->getName());
}

RefList<QOR_PartnerDetail> detailsOf(const sandbox::FightSide& side, int fallen)
{
    RefList<QOR_PartnerDetail> details;
    for (const sandbox::Fighter& fighter : side.fighters) {
        auto& detail = *details.emplace_back(make<QOR_PartnerDetail>());
        detail.setTypeID(fighter.partner.typeId);
        detail.setLevel(fighter.partner.level);
        detail.setRank(fighter.partner.rank);
        // Marks the first fighters of the side as dead: with fallen at 2, the counter gives 2, 1,
        // 0, and the first two are dead.
        detail.setDead(fallen-- > 0);
    }
    return details;
}

// Encodes the side as the server would and lets the game read it back. Reading starts at the first
// byte, so the owner's fields must lead the encoded side.
QOR_FightRole ownerOf(const sandbox::FightSide& side)
{
    QOR_FightRole owner;
    QOR_MsgBuffer(sandbox::encode(side)).readFields(owner);
    return owner;
}

TEST(TeamComparison, AFighterOpensItsOwnersLineupReadOnly)
{
    Pilot player(Start::Veteran);
    const auto own = player.sandbox().inspect(sandbox::playerSide);
    // Level 47 and 3 after it must match the values used to build the row name tapped below.
    auto rival = sandbox::makeSide("Marrow", {4060, 0, 5020, 0, 3040, 4090}, 47, 3);
    rival.roleId = kRivalId;
    // The server has to know this lineup before the detail button asks for it.
    player.sandbox().adjustWorld([&](sandbox::World& world) { publishLineup(world, rival); });

    auto& comparison = player.add<QOR_TeamLayerCompare>();
    comparison.setZ(5);
    comparison.setDetail(ownerOf(own), ownerOf(rival));
    comparison.setDefPartners(detailsOf(rival, 4));
    comparison.setAtkPartners(detailsOf(own, 2));
    comparison.setRecordDetail(true);
    comparison.reload();
    player.shot("team_comparison");

    QOR_FunctionFormation::send_partner_view_other_dtl(7);
    player.settle();
    EXPECT_EQ(player.find<QOR_FormationLayerMain>(), nullptr) << "somebody else asked for that lineup";

    player.tap("onDetailClicked", {.row = QOR_PartnerData::create(3040, 47, 3)->getName()});
    EXPECT_EQ(player.sandbox().requests(msg::ViewOther).back(), (Bytes{1, 2, 3, 4, 0, 0}));
    const auto& lineup = player.window<QOR_FormationLayerMain>();
    // The lineup opens on the fighter that was tapped, not on its first partner; the swipe further
    // down then leads to 4090, the next in the side.
    EXPECT_EQ(lineup.getShownSlot()->getPartnerData()->getTypeId(), 3040u);
    player.shot("formation_guest");
    for (const char* handler : {"onAdjustFormationClicked", "onPartnerReplaceClicked", "onOnekeyEquipClicked"})
        EXPECT_FALSE(player.canTap(handler));
    player.tap("onEquipClicked", {.tag = 1});
    player.window<QOR_ItemLayerMain>();
    player.shot("formation_guest_item");
    player.tap("onCloseClicked");
    swipe(player, -80);
    EXPECT_EQ(lineup.getShownSlot()->getPartnerData()->getTypeId(), 4090u);

    player.tap("onCloseClicked");
    player.tap("onBtnCloseClick");
    EXPECT_EQ(player.find<QOR_TeamLayerCompare>(), nullptr);
}

TEST(TeamComparison, ALineupIsShownByPositionWithoutItsBadRecords)
{
    Pilot player(Start::NewPlayer);
    // Only position and type matter here; the other fields just fill the record so that it can be
    // decoded.
    const auto slot = [](u8 pos, u32 typeId) {
        return std::tuple(pos, u64{0}, u16{0}, u16{0}, sandbox::makePartner(typeId), u16{0});
    };
    const auto open = [&](const std::vector<decltype(slot(0, 0))>& slots) -> QOR_FormationLayerMain& {
        QOR_MsgBuffer reply(sandbox::encode(kRivalId, std::string("Marrow"), u16{1}, u64{1}, slots));
        QOR_TeamLayerCompare::recv_team_view(reply, 0, &player.scene());
        return player.window<QOR_FormationLayerMain>();
    };

    // Positions 7 and 0 lie outside 1 to 6 and are dropped. Position 2 comes twice, and the later
    // record, 4070, wins. That leaves two partners, and position 2 is shown first although 5
    // arrived before it.
    auto& lineup = open({slot(5, 5010), slot(7, 4040), slot(2, 4050), slot(0, 4060), slot(2, 4070)});
    EXPECT_EQ(lineup.getPartnerCount(), 2);
    EXPECT_EQ(lineup.getShownSlot()->getPartnerData()->getTypeId(), 4070u);
    lineup.popWindow();

    // An empty lineup still opens the window, with no slot to show.
    EXPECT_EQ(open({}).getShownSlot(), nullptr);
}

} // namespace

/*
 * Drives the home screen through its team card, entrances, activity icons, banner and battle
 * prompt. Most layout tests install sample features, feed the home data an XML list that names
 * them and enter Home again, then read positions from the live nodes. The geometry helpers turn
 * those nodes into world rectangles, which must stay on the screen and apart from each other. The
 * timed tests move the clock with waits, so their numbers sit just before or after the moment they
 * check.
 */
#include "Engine/loop/Rest.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/partners/formation/QOR_TeamPartner.h"
#include "Game/shell/entrance/QOR_NodeHoverEntry.h"
#include "Game/shell/header/QOR_RoleHeaderLayer.h"
#include "Game/shell/home/QOR_HomeNodeBanner.h"
#include "Game/shell/home/QOR_HomeNodeSelect.h"
#include "Game/shell/home/QOR_LayerHome.h"
#include "Game/shell/home/QOR_LayerHomeData.h"
#include "Game/shell/world/WorldIds.h"
#include "Game/social/broadcast/BroadcastIds.h"
#include "Game/social/broadcast/QOR_LayerSystemMsg.h"
#include "Tests/Journeys/shell/SampleFeature.h"
#include "Tests/Support/pilot/Pilot.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace {

using enum FunctionType;
using testing::ElementsAre;
using Hanging = SampleFeature<QOR_NodeHoverEntry>;

// Replaces the home lists with the given XML and enters Home again, so that the screen is built
// from them. Callers install the features they name beforehand. One banner is added to every list,
// so callers pass only the part they test.
void reopenHomeWith(Pilot& player, const std::string& lists)
{
    constexpr auto kBanners = "<banners><banner resourcepath='home/banner_champion.png'/></banners>";
    instance<QOR_LayerHomeData>().read(QOR_XmlFile::parse("<layer>" + lists + kBanners + "</layer>"));
    enterFunction(Home);
    player.settle();
}

/// The hanging entrances on show, without the growth road's, each with its x.
std::vector<std::pair<FunctionType, float>> hangingIcons(Pilot& player)
{
    std::vector<std::pair<FunctionType, float>> icons;
    for (const auto* icon : player.findAll<QOR_NodeHoverEntry>()) {
        // The growth road's entrance is the same kind of node but is not part of the lists under
        // test. Rounding lets the tests compare x with whole numbers.
        if (icon->getFunctionType() != UnlockPreview)
            icons.emplace_back(icon->getFunctionType(), std::round(icon->toWorld({}).x));
    }
    return icons;
}

// Each test of this suite runs once per screen size and is named by the height, so two sizes of
// equal height would clash.
class HomeScreens : public testing::TestWithParam<Size> {};
INSTANTIATE_TEST_SUITE_P(Home, HomeScreens, testing::Values(Size{640, 960}, Size{640, 1136}, Size{768, 1024}),
                         [](const auto& screen) { return std::to_string(int(screen.param.height)); });

} // namespace

TEST_P(HomeScreens, TheCardFollowsTheChosenSlotEvenAfterTheTeamIsSentAgain)
{
    Pilot player(Start::Veteran, {.screen = GetParam()});
    // Positions in the team count from 1 while nth counts from 0, so the tap on nth 3 below shows
    // the name at position 4.
    const auto nameAt = [](int position) {
        return findFunction<QOR_FunctionFormation>()->getTeamMemberByPos(position)->getPartnerData()->getName();
    };
    player.expectText(nameAt(1));
    player.shot(fmt::format("home_{}", GetParam().height));
    player.tap("onNodeClicked", {.nth = 3});
    player.expectText(nameAt(4));
    player.expectNoText(nameAt(1));

    // Asks for the team list again while the card is open. The slots must still answer afterwards:
    // nth 1 has to bring up position 2.
    QOR_FunctionFormation::send_partner_pos_list();
    player.settle();
    player.tap("onNodeClicked", {.nth = 1});
    player.expectText(nameAt(2));
    player.tap("onMoreClicked");
    player.shot(fmt::format("home_more_{}", GetParam().height));
}

TEST(Home, EveryFeatureWithAPlaceOpensAndTheMenuLeadsBack)
{
    Pilot player(Start::Veteran);
    const auto& registry = *QOR_FunctionManager::getInstance();
    std::vector types{Formation, Absolved, StoreHouse, World, Shop, Partner, StoreHouseEquip, Compose, Toy, Family};
    types.insert(types.end(), world::kFunctions.begin(), world::kFunctions.end());
    // A type without a registered function is dropped, so the loop opens only what can be entered.
    std::erase_if(types, [&](FunctionType type) { return !registry.getFunctionByType(type); });

    for (const FunctionType type : types) {
        // Names the type in any failure below, as every round runs the same checks.
        SCOPED_TRACE(int(type));
        player.open(type);
        EXPECT_EQ(registry.getCurrentFunction(), type);
        EXPECT_EQ(player.find<QOR_LayerHome>(), nullptr);
        player.open(Home);
        player.window<QOR_LayerHome>();
        player.window<QOR_RoleHeaderLayer>();
    }
}

TEST(Home, TheHangPagesTurnAndSayWhereTheyEnd)
{
    Pilot player(Start::Veteran);
    std::string rows;
    for (int type = int(Sign); type <= int(ActivityLogin); ++type) {
        Hanging::install(FunctionType(type));
        rows += fmt::format("<button functiontype='{}'/>", type);
    }
    reopenHomeWith(player, "<hangbutton>" + rows + "</hangbutton>");
    // Sign to ActivityLogin are eight types and a page holds six, so 307 and 308 are left for the
    // second page.
    EXPECT_EQ(hangingIcons(player).size(), 6u);
    player.shot("home_hang_page");
    player.tap("onPreviousPageClicked");
    player.expectText("first page");

    player.tap("onNextPageClicked");
    // The first tap turns to the last page; this second one has nowhere to go and only brings up
    // the message.
    player.tap("onNextPageClicked");
    player.expectText("last page");
    // Key compares the type alone, so the x of each icon does not matter here.
    EXPECT_THAT(hangingIcons(player), ElementsAre(testing::Key(LevelRush), testing::Key(ActivityLogin)));

    player.open(Gift);
    player.expectText("Feature 306");
    player.open(ActivityLogin);
    player.expectText("Feature 308");
}

TEST(Home, FloatingIconsCloseRanksWhenAnActivityEnds)
{
    Pilot player(Start::Veteran);
    Hanging& first = Hanging::install(LevelRush);
    // Listed but closed, so it must take no place in the row.
    Hanging::install(ActivityLogin).open = false;
    Hanging::install(ActivityEgg);
    reopenHomeWith(player, "<activity><node functiontype='307'/><node functiontype='308'/>"
                           "<node functiontype='999'/><node functiontype='311'/></activity>");
    // 308 is closed and 999 has no feature behind it, so neither leaves a gap: 311 stands one step
    // of 100 to the left of 307.
    EXPECT_THAT(hangingIcons(player), ElementsAre(std::pair(LevelRush, 570), std::pair(ActivityEgg, 470)));
    player.shot("home_activities");

    // Closed while Home is on show, without building it again. After the wait the icon of 311 must
    // have moved from 470 to the free place at 570.
    first.open = false;
    player.wait(1.1f);
    EXPECT_THAT(hangingIcons(player), ElementsAre(std::pair(ActivityEgg, 570)));
}

/// The drawn part of each floating icon, with its caption, and whether it is over the card.
struct FloatingBox {
    Rect box;
    bool overCard = false;
};

std::vector<FloatingBox> floatingBoxes(Pilot& player)
{
    const Rect card = player.window<QOR_LayerHome>().cardBox();
    std::vector<FloatingBox> boxes;
    for (const auto* icon : player.findAll<QOR_NodeHoverEntry>()) {
        if (icon->getFunctionType() == UnlockPreview)
            continue;
        // The icon's size is scaled by its parent, so the box has to be scaled too. The node's
        // origin is the middle of the box: at scale 1 it is 96 wide and 104 high.
        const float scale = icon->parent()->scale().x;
        const Vec2 half{48 * scale, 52 * scale};
        const Rect box{icon->toWorld({}) - half, {2 * half.x, 2 * half.y}};
        // Both sides of the common part must be above zero; boxes that only touch at an edge are
        // not over each other.
        boxes.push_back({box, box.intersection(card).size.width > 0 && box.intersection(card).size.height > 0});
    }
    return boxes;
}

bool meet(const Rect& a, const Rect& b)
{
    const Rect common = a.intersection(b);
    return common.size.width > 1 && common.size.height > 1;
}

// Installs every type before Home is entered again, and lists them in the given order.
void openActivities(Pilot& player, const std::vector<FunctionType>& types)
{
    std::string rows;
    for (const FunctionType type : types) {
        Hanging::install(type);
        rows += fmt::format("<node functiontype='{}'/>", int(type));
    }
    reopenHomeWith(player, "<activity>" + rows + "</activity>");
}

/// The team, and the ranking and preview entrances.
std::vector<Rect> fixedPlaces(Pilot& player)
{
    std::vector<Rect> places;
    // Slots are taken as unscaled squares of 88 around their origin, unlike the entrances below,
    // whose boxes follow the scale of their parent.
    for (const auto* slot : player.findAll<QOR_HomeNodeSelect>())
        places.push_back({slot->toWorld({}) - Vec2{44, 44}, {88, 88}});
    for (const auto* entrance : player.findAll<EntranceWindow>()) {
        if (entrance->getFunctionType() == Ranking || entrance->getFunctionType() == UnlockPreview) {
            const Vec2 half = Vec2{40, 50} * entrance->parent()->scale().x;
            places.push_back({entrance->toWorld({}) - half, {2 * half.x, 2 * half.y}});
        }
    }
    return places;
}

// Checks every box against the left and right edges of the screen, against the fixed places and
// against the other boxes. Starting at the next index tests each pair once. Heights are not held
// against the screen's edges.
void expectApart(const std::vector<FloatingBox>& boxes, const std::vector<Rect>& others = {})
{
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        const Rect& box = boxes[index].box;
        EXPECT_GE(box.left(), 0) << index;
        EXPECT_LE(box.right(), engine::screenSize().width) << index;
        for (const Rect& other : others)
            EXPECT_FALSE(meet(box, other)) << index << " at " << box.left() << "," << box.bottom() << " meets "
                                           << other.left() << "," << other.bottom();
        for (std::size_t later = index + 1; later < boxes.size(); ++later)
            EXPECT_FALSE(meet(box, boxes[later].box)) << index << " and " << later;
    }
}

TEST_P(HomeScreens, EveryActivityFloatsBesideTheCardOverNothingElse)
{
    Pilot player(Start::Veteran, {.screen = GetParam()});
    openActivities(
        player, {Sign, Gift, LevelRush, ActivityLogin, RechargeRanking, ActivityFortuneCat, ActivityEgg, ActivityFund});
    player.shot(fmt::format("home_every_activity_{}", GetParam().height));

    const auto boxes = floatingBoxes(player);
    // An assertion that stops the test: with icons missing, the checks below could pass for too
    // few boxes.
    ASSERT_EQ(boxes.size(), 8u);
    EXPECT_TRUE(std::ranges::none_of(boxes, &FloatingBox::overCard));
    expectApart(boxes, fixedPlaces(player));
}

// Works on the home lists and features as they come, with no samples installed, so it fails when
// the shipped configuration loses an event.
TEST_P(HomeScreens, AVeteranFindsADoorToEveryTimedEventAtOnce)
{
    Pilot player(Start::Veteran, {.screen = GetParam()});
    player.shot(fmt::format("home_veteran_{}", GetParam().height));
    std::vector<FunctionType> doors;
    for (const auto* icon : player.findAll<QOR_NodeHoverEntry>())
        doors.push_back(icon->getFunctionType());
    for (const FunctionType event :
         {LevelRush, ActivityLogin, RechargeRanking, ActivityFortuneCat, ActivityEgg, ActivityFund}) {
        EXPECT_TRUE(QOR_FunctionManager::getInstance()->getFunctionByType(event)->getIsOpened()) << int(event);
        // Exactly one door: zero means the event cannot be reached, and two that it is listed
        // twice.
        EXPECT_EQ(std::ranges::count(doors, event), 1) << int(event);
    }
    const auto boxes = floatingBoxes(player);
    EXPECT_TRUE(std::ranges::none_of(boxes, &FloatingBox::overCard));
    expectApart(boxes, fixedPlaces(player));
}

// Gives the smallest box that covers both. Spans of 0 to 10 and 5 to 20 become 0 to 20.
Rect merged(const Rect& a, const Rect& b)
{
    const Vec2 low{std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())};
    const Vec2 high{std::max(a.right(), b.right()), std::max(a.top(), b.top())};
    return {low, {high.x - low.x, high.y - low.y}};
}

/// The countdown's text with the back that sits at its place.
Rect countDownBox(const engine::Node& holder)
{
    Rect box;
    for (const auto& child : holder.children()) {
        if (const auto* text = dynamic_cast<const engine::Label*>(child.get())) {
            box = text->worldBounds();
            // The back is known only by having the same position as the text. The text matches
            // itself too, which changes nothing. A holder without a label gives an empty box,
            // which the caller refuses by its height.
            for (const auto& back : holder.children()) {
                if (back->position() == text->position())
                    box = merged(box, back->worldBounds());
            }
        }
    }
    return box;
}

TEST_P(HomeScreens, ANewPlayersCountdownAndAScrollingBroadcastLieOverNoIcon)
{
    using namespace std::string_literals;
    Pilot player(Start::NewPlayer, {.screen = GetParam()});
    std::vector<Rect> icons;
    Rect countDown;
    for (const auto* entrance : player.findAll<EntranceWindow>()) {
        const Vec2 half = Vec2{48, 52} * entrance->parent()->scale().x;
        // The countdown hangs under the sign-in entrance itself, so that entrance is left out of
        // the icons it must not cover.
        if (entrance->getFunctionType() == Sign)
            countDown = countDownBox(*entrance->childByTag(10));
        else
            icons.push_back({entrance->toWorld({}) - half, {2 * half.x, 2 * half.y}});
    }
    ASSERT_GT(countDown.size.height, 0) << "a role of today counts down to the next sign-in";
    player.push(broadcast::msg::Literal, "A broadcast as wide as the screen, and wider: it covers the bar's length"s);
    player.wait(1);
    player.shotNow(fmt::format("home_new_player_{}", GetParam().height));
    const auto& bar = player.window<QOR_LayerSystemMsg>();
    ASSERT_TRUE(bar.isShown());
    // The first child of the root is taken as the bar, so the order of the children matters here.
    const Rect barBox = bar.root()->children().front()->worldBounds();

    for (const Rect& icon : icons) {
        EXPECT_FALSE(meet(icon, countDown)) << icon.left() << "," << icon.bottom();
        EXPECT_FALSE(meet(icon, barBox)) << icon.left() << "," << icon.bottom();
    }
}

TEST(Home, FloatingIconsThatTheRowsCannotHoldStillStayApartOnTheScreen)
{
    Pilot player(Start::Veteran);
    std::vector<FunctionType> types;
    for (int type = int(Sign); type <= int(ActivityFund); ++type)
        types.push_back(FunctionType(type));
    openActivities(player, types);
    player.shot("home_many_activities");

    const auto boxes = floatingBoxes(player);
    ASSERT_EQ(boxes.size(), 12u);
    // No fixed places are passed: with twelve icons the test asks only that they stay apart from
    // one another and within the screen's sides.
    expectApart(boxes);
    player.open(ActivityFund);
    player.expectText("Feature 312");
}

TEST(Home, FloatingIconsGoOnBeyondThePartnerCard)
{
    Pilot player(Start::Veteran);
    for (const FunctionType type : {LevelRush, ActivityLogin, ActivityEgg, Gift})
        Hanging::install(type);
    reopenHomeWith(player, "<activity><node functiontype='307'/><node functiontype='308'/>"
                           "<node functiontype='311'/><node functiontype='306'/></activity>");
    // The first two icons stand 100 apart, then the row jumps from 470 to 187 to clear the card
    // and goes on in steps of 100.
    EXPECT_THAT(hangingIcons(player), ElementsAre(std::pair(LevelRush, 570), std::pair(ActivityLogin, 470),
                                                  std::pair(ActivityEgg, 187), std::pair(Gift, 87)));
}

TEST(Home, TheBannerTurnsByItselfAndBySwipeAndOpensItsFeature)
{
    Pilot player(Start::Veteran);
    // A sample stands in for the banner's feature, so that the tap at the end brings up a text to
    // look for.
    Hanging::install(Absolved);
    const auto& banner = player.window<QOR_HomeNodeBanner>();
    const Vec2 middle = banner.toWorld({304, 64});
    // Flings from the banner's middle, gives the page half a second to come to rest and returns
    // where it stopped.
    const auto swipe = [&](float distance) {
        player.fling(middle, middle + Vec2{distance, 0});
        player.wait(0.5f);
        return banner.currentPage();
    };

    // A swipe to the right on the first page leads nowhere, and neither does the second swipe to
    // the left on page 3. The longer one of 250 still turns just one page.
    EXPECT_EQ(swipe(150), 0);
    EXPECT_EQ(swipe(-150), 1);
    EXPECT_EQ(swipe(-250), 2);
    player.shot("home_banner");
    EXPECT_EQ(swipe(-150), 3);
    EXPECT_EQ(swipe(-150), 3);
    // Left alone, the banner goes from the last page round to the first, which a swipe does not
    // do.
    player.wait(5);
    EXPECT_EQ(banner.currentPage(), 0);

    // Holding a finger down for 6 seconds, longer than a turn takes, must keep the page. The touch
    // is cancelled rather than ended so that it does not count as a tap.
    engine::touches::begin(middle);
    player.wait(6);
    engine::touches::cancel();
    EXPECT_EQ(banner.currentPage(), 0);
    player.wait(5.5f);
    player.tapAt(middle);
    player.expectText("Feature 103");
}

TEST(Home, TheBannerTurnsEveryFiveSecondsWhileNobodyIsThere)
{
    Pilot player(Start::Veteran);
    const auto& banner = player.window<QOR_HomeNodeBanner>();
    // Pretends that nobody has touched the screen for a minute. The banner has to keep its pace
    // all the same.
    engine::rest::setIdleSeconds(60);
    for (int turn = 1, first = banner.currentPage(); turn <= 5; ++turn) {
        player.wait(5);
        // Five turns over four pages go past the end: from page 0 they show 1, 2, 3, 0 and 1.
        EXPECT_EQ(banner.currentPage(), (first + turn) % 4) << turn;
    }
    // The idle time belongs to the engine and not to this pilot, so it is put back for the tests
    // that follow.
    engine::rest::setIdleSeconds(0);
}

TEST(Home, AYoungRoleWithEnergyIsPromptedToFight)
{
    constexpr auto kPrompt = "Ready for battle!";
    Pilot player(Start::Veteran, {.adjust = [](sandbox::Player& role) {
                     role.setLevel(19);
                     role.role.pub = 1;
                 }});
    // Entering Home again starts the prompt's wait at a known moment. It is absent at 5.8 seconds,
    // there at 6.8, gone at 12.8 and back at 14.8.
    enterFunction(Home);
    player.wait(5.8f);
    EXPECT_FALSE(player.sees(kPrompt));
    player.wait(1);
    EXPECT_TRUE(player.sees(kPrompt));
    player.shotNow("home_prompt");
    player.wait(6);
    EXPECT_FALSE(player.sees(kPrompt));
    player.wait(2);
    EXPECT_TRUE(player.sees(kPrompt));

    player.adjust([](sandbox::Player& role) {
        // Spends all but 4 of the energy, so the amount is right whatever the role started with.
        // The prompt must then go without any further wait.
        EXPECT_TRUE(role.spend(sandbox::Stamina::Energy, sandbox::u16(role.role.energy.value - 4)));
    });
    EXPECT_FALSE(player.sees(kPrompt));
}

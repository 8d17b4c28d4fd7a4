#include "Game/core/dialogs/QOR_LayerFunctionRule.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/scene/QOR_LayerUpgradeEffect.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/shell/entrance/QOR_FunctionEntrance.h"
#include "Game/shell/entrance/QOR_NodeBannerEntrance.h"
#include "Game/shell/entrance/QOR_NodeHoverEntry.h"
#include "Game/shell/functions/QOR_FunctionConfigure.h"
#include "Game/shell/functions/QOR_FunctionUnlockManager.h"
#include "Game/shell/home/QOR_LayerHomeData.h"
#include "Game/shell/menu/QOR_NodeCityButtonUnit.h"
#include "Game/shell/tutorial/QOR_TutorialLayerFunction.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gtest/gtest.h>

namespace {

// Has to match the row of this feature in the game's table, since the tests set levels just below
// and at the limit and expect its texts.
constexpr FunctionType kFeature = FunctionType::Friend;
constexpr int kFeatureLevel = 7;

// Opens an empty window in place of the real feature, so a test sees whether and how often an
// entrance opened it without needing the feature's data.
class CountingFeature : public QOR_Function {
public:
    explicit CountingFeature(FunctionType type) : QOR_Function(type) {}

    RefPtr<Node> createMainWindow(const std::any&) override
    {
        ++timesOpened;
        return make<QOR_Window>();
    }
    RefPtr<Node> createEntrance() override { return makeWindow<QOR_NodeHoverEntry>(); }

    int timesOpened = 0;
};

// The registry owns the new controller. The reference stays valid until the type is deleted or
// installed again. The old controller is removed first, so that the lookup returns the counting
// one and the cast holds.
CountingFeature& installFeature(FunctionType type = kFeature)
{
    auto& registry = *QOR_FunctionManager::getInstance();
    registry.deleteFunction(type);
    registry.pushFunction(std::make_unique<CountingFeature>(type));
    return static_cast<CountingFeature&>(*registry.getFunctionByType(type));
}

/// Puts an entrance over the screen, and gives the point at which to tap it.
template <class Entrance>
Vec2 place(QOR_Function& feature, Vec2 point)
{
    // The entrance belongs to the feature passed in, which need not be registered. The point comes
    // back unchanged, so a call can stand directly inside tapAt.
    const auto entrance = feature.makeWindow<Entrance>();
    entrance->setPosition(point);
    QOR_SceneMain::getCurrentInstance()->pushDetailWindow(entrance);
    return point;
}

void setLevel(Pilot& player, int level)
{
    player.adjust([level](sandbox::Player& p) { p.setLevel(u16(level)); });
}

TEST(Entrances, ALockedOneGivesItsReason)
{
    Pilot player(Start::NewPlayer);
    // Three kinds of reason: the general one with the level from the table, one written for the
    // feature itself, and one for a type that the table does not know.
    const struct {
        FunctionType type;
        const char* reason;
    } cases[] = {{kFeature, "Opens at level 7."},
                 {FunctionType::Family, "Families take members from level 18."},
                 {FunctionType(9999), "This is not available."}};
    for (const auto& [type, reason] : cases) {
        CountingFeature feature(type);
        player.tapAt(place<QOR_FunctionEntrance>(feature, {320, 480}));
        player.expectText(reason);
        EXPECT_EQ(QOR_FunctionManager::getInstance()->getCurrentFunction(), FunctionType::Home);
    }

    const auto& unlocks = instance<QOR_FunctionUnlockManager>();
    // A name that the table lacks counts as open; only a row can lock something.
    EXPECT_TRUE(unlocks.isOpen("without a row"));
    EXPECT_FALSE(unlocks.isOpen(unlock::Refine));
    // Nothing was tapped: asking about a locked name is itself what shows the player the reason.
    player.expectText("Equipment can be enhanced from level 14.");
}

TEST(Entrances, TheOpeningLevelIsCelebratedAnnouncedAndLetsThePlayerIn)
{
    for (const float height : {960.f, 1136.f}) {
        // Starts at level 6, one below the limit, so that the next level is the one that opens the
        // feature.
        Pilot player(Start::NewPlayer,
                     {.screen = {640, height}, .adjust = [](sandbox::Player& p) { p.setLevel(kFeatureLevel - 1); }});
        CountingFeature& feature = installFeature();
        EXPECT_FALSE(feature.getIsOpened());

        setLevel(player, kFeatureLevel);
        player.window<QOR_LayerUpgradeEffect>();
        // The announcement comes after the level-up effect has gone, not over it.
        player.waitUntil([&] { return !player.find<QOR_LayerUpgradeEffect>(); });
        player.expectText("Trade energy with other players.");
        player.shot(fmt::format("new_feature_{}", height));
        player.tap("onEnterClicked");
        EXPECT_EQ(feature.timesOpened, 1);

        // At level 13 the feature has long been open, so a further level must not announce it
        // again.
        setLevel(player, kFeatureLevel + 6);
        EXPECT_FALSE(player.find<QOR_TutorialLayerFunction>());
    }
}

TEST(Entrances, OnlyTheOrdinaryKindIgnoresATapOnTheFeatureOnScreen)
{
    // Exactly the opening level, so the taps below are not refused for the level.
    Pilot player(Start::NewPlayer, {.adjust = [](sandbox::Player& p) { p.setLevel(kFeatureLevel); }});
    CountingFeature& feature = installFeature();
    const Vec2 ordinary = place<QOR_FunctionEntrance>(feature, {200, 600});
    const Vec2 hover = place<QOR_NodeHoverEntry>(feature, {440, 600});
    const Vec2 banner = place<QOR_NodeBannerEntrance>(feature, {320, 400});

    // The counts add up over the taps: the first opens the feature, the second on the same
    // entrance changes nothing, and the hover and banner kinds open it once more each, to 2 and 3.
    for (const auto& [point, timesOpened] : {std::pair{ordinary, 1}, {ordinary, 1}, {hover, 2}, {banner, 3}}) {
        player.tapAt(point);
        EXPECT_EQ(feature.timesOpened, timesOpened);
    }
}

TEST(Entrances, PlacingTheBadgeAgainLeavesItOnTheCorner)
{
    // Derives from the entrance to reach the badge and the method that places it.
    struct Badged : QOR_FunctionEntrance {
        Vec2 placeBadge()
        {
            adjustFlag();
            return m_pNodeFlag1->position();
        }
    };
    Pilot player(Start::NewPlayer);
    CountingFeature feature(kFeature);
    const auto entrance = feature.makeWindow<Badged>();

    const Vec2 first = entrance->placeBadge();
    EXPECT_EQ(first, Vec2(30, 38));
    // An offset added to the badge's present position, and not set from the corner, would move it
    // further on this second call.
    EXPECT_EQ(entrance->placeBadge(), first);
}

TEST(CityBar, ThePilotFindsAFeatureInThePanelWhoseNewsShowsOnTheButton)
{
    Pilot player(Start::Veteran);
    CountingFeature& feature = installFeature(FunctionType::AprCard);
    // Waits a little over a second so the bar can catch up, then counts the red points that lie
    // within it. Results are compared with an earlier count, as other features may show points of
    // their own.
    const auto redPoints = [&] {
        player.wait(1.1f);
        const auto& bar = player.window<QOR_NodeCityButtonUnit>();
        return std::ranges::count_if(player.findAll<Sprite>(), [&](const Sprite* sprite) {
            return sprite->isInside(bar) && sprite->picture() && sprite->picture()->name() == "ui/red_point.png";
        });
    };
    for (const auto& row : instance<QOR_LayerHomeData>().getMoreButtons()) {
        // AprCard is left out because installing it again would destroy the controller that
        // `feature` refers to.
        if (row->getFunctionType() != FunctionType::AprCard)
            installFeature(row->getFunctionType());
    }
    enterFunction(FunctionType::Home);
    const auto before = redPoints();
    feature.setShowRedPoint(true);
    EXPECT_EQ(redPoints(), before + 1);
    feature.setShowRedPoint(false);
    EXPECT_EQ(redPoints(), before);
    player.tap("onMoreClicked");
    player.shot("more_panel_full");
    // Closes the panel again, so that the Pilot has to find and open it by itself below.
    player.tap("onMoreClicked");

    player.open(FunctionType::AprCard);
    EXPECT_EQ(feature.timesOpened, 1);
}

TEST(Entrances, ThePilotTurnsTheHangPagesToAFeature)
{
    Pilot player(Start::Veteran);
    // The last button lies the furthest along, so reaching it takes turning the pages.
    const FunctionType last = instance<QOR_LayerHomeData>().getHangButtons().back()->getFunctionType();
    CountingFeature& feature = installFeature(last);
    player.open(FunctionType::World);
    player.open(last);
    EXPECT_EQ(feature.timesOpened, 1);
}

TEST(FunctionTable, EveryRowHasItsPicturesPopupAndRule)
{
    Pilot player(Start::NewPlayer);
    const auto& table = instance<QOR_FunctionConfigure>();
    for (int number = int(FunctionType::Home); number <= int(FunctionType::Achievement); ++number) {
        const auto type = FunctionType(number);
        SCOPED_TRACE(number);
        const QOR_FunctionItem* item = table.queryFunctionItemByType(type);
        // The numbers have gaps. One without a row must have no controller either, and must count
        // as out of reach for the role.
        if (!item) {
            EXPECT_FALSE(QOR_FunctionManager::getInstance()->getFunctionByType(type));
            EXPECT_FALSE(table.getIsRoleOutOfRestrict(type));
            continue;
        }
        // The new player has level 1, so exactly the rows that ask for level 1 are within reach.
        EXPECT_EQ(table.getIsRoleOutOfRestrict(type), item->getNeedLevel() == 1);
        EXPECT_TRUE(engine::pictures::get(item->getEnableFile()) && engine::pictures::get(item->getDisableFile()));
        // A world card is optional, but one that is named must exist.
        EXPECT_TRUE(item->getWorldCard().empty() || engine::pictures::get(item->getWorldCard()));
        EXPECT_TRUE(QOR_TutorialLayerFunction::create(type));
        EXPECT_TRUE(table.queryRuleData(type));
    }
}

TEST(FunctionTable, ARuleWindowOpensByTypeOrName)
{
    for (const float height : {960.f, 1136.f}) {
        Pilot player(Start::Veteran, {.screen = {640, height}});
        QOR_SceneMain& scene = *QOR_SceneMain::getCurrentInstance();
        scene.pushDetailWindow(QOR_LayerFunctionRule::create(FunctionType::Pvp));
        player.expectText("Challenge the players");
        player.shot(fmt::format("rule_{}", height));
        player.tap("onCloseClick");

        // With the flag set, the text is the name of a rule, for rules that belong to no feature
        // type; an unknown name gives no window.
        scene.pushDetailWindow(QOR_LayerFunctionRule::create("familyBattle", true));
        player.expectText("Families sign up");
        EXPECT_FALSE(QOR_LayerFunctionRule::create("unknown", true));
    }
}

} // namespace

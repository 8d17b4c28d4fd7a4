/*
 * Replays recorded fights in the battle scene and checks their pace, pictures, music, speed and
 * result windows. A fight is either staged step by step or generated from a seed, then encoded and
 * decoded as a message before the scene gets it, so the tests cover the record format too. The
 * fixture's begin stops in the frame where the first action starts, and tests measure from there.
 * The sandbox's own account of the fight is the yardstick for what the cards show at the end,
 * whether it was watched, skipped or hurried.
 */
#include "Engine/gfx/ProgressBar.h"
#include "Engine/loop/Loop.h"
#include "Engine/services/Audio.h"
#include "Game/battle/replay/QOR_BattleFighter.h"
#include "Game/battle/replay/QOR_BattleLayerMain.h"
#include "Game/battle/replay/QOR_BattleNodeMustKill.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/battle/result/QOR_ResultAbsolvedProxy.h"
#include "Game/battle/result/QOR_ResultArenaProxy.h"
#include "Game/battle/result/QOR_ResultLayerLose.h"
#include "Game/battle/result/QOR_ResultLayerWin.h"
#include "Game/battle/result/QOR_ResultTrainerProxy.h"
#include "Game/battle/result/QOR_ResultWorldBossProxy.h"
#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/audio/Sounds.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/shell/developer/NSCodeDebug.h"
#include "Game/shell/login/QOR_RoleLayerCreate.h"
#include "Sandbox/world/Fight.h"
#include "Sandbox/world/World.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using sandbox::Fight;
using sandbox::makeSide;

// Limits every wait for a battle's end, in game seconds, so that a replay that hangs fails instead
// of running for ever.
constexpr float kLongestBattle = 300;
constexpr float kSlack = 0.06f;

/// Vulpa, with full rage, and Greymane against three boars.
Fight staged(std::vector<Fight::Step> steps, bool won = true)
{
    // In a step, positive numbers name attackers and negative ones defenders. Actor and action id
    // come first, then the targets, the change of rage and the change of HP: {-1, 6, {}, 0, -10}
    // takes 10 HP from the first defender.
    Fight fight{.attacker = makeSide("Wanderer", {4040, 4050}, 10),
                .defender = makeSide("Boars", {1060, 1060, 1060}, 10),
                .steps = std::move(steps),
                .won = won};
    // Full rage lets the first attacker pay the 100 that a staged skill takes.
    fight.attacker.fighters[0].rage = 100;
    return fight;
}

// Builds the same fight for the same seed, since the world's random numbers start from it. The
// foes are scaled to the heroes' power, so either side may win.
Fight evenFight(u64 seed)
{
    sandbox::World world(sandbox::PlayerKind::New, seed);
    // The product is taken first, so levels run from 1 to 60: seed 4 gives 29, and seed 9 gives 63
    // % 60 + 1 = 4.
    const auto level = u16(1 + seed * 7 % 60);
    const auto heroes = sandbox::randomSide(world.random, "Wanderer", level);
    const auto foes = sandbox::randomSide(world.random, "Whispering Wood 3", level);
    return sandbox::fight(world, heroes, sandbox::scaledTo(foes, heroes.power()));
}

RefPtr<QOR_BattleInfo> setupFor(const Fight& fight)
{
    // The detour through bytes makes the client read the record as it would read one from the
    // server.
    const auto record = QOR_MsgBuffer(sandbox::encode(fight)).next<RefPtr<QOR_BattleData>>();
    return QOR_BattleInfo::betweenOwners(record, BattleType::Campaign);
}

class Replay : public testing::Test {
protected:
    explicit Replay(const PilotOptions& options = {}) : player(Start::Veteran, options) {}

    /// Up to the frame in which the first action starts.
    void begin(const RefPtr<QOR_BattleInfo>& info)
    {
        // One step lets the new scene come up before its layer is looked up. The scene is kept by
        // reference, so it can still be asked whether it is over.
        battle = showBattle(info, nullptr);
        player.step();
        field = &player.window<QOR_BattleLayerMain>();
        player.waitUntil([&] { return field->isReplaying(); });
    }

    // Plays a battle of a single attack just to reach the result window that belongs to the proxy.
    void showResult(bool won, std::shared_ptr<QOR_ResultLayerProxy> proxy)
    {
        showBattle(setupFor(staged({{2, 1, {-1}}}, won)), std::move(proxy));
        player.finishBattle();
    }

    // Counts whole frames until the condition holds and returns 0 if it already does. A condition
    // that never comes yields about kLongestBattle, which the caller's comparison then rejects.
    // Calls made one after another measure from where the last one stopped.
    float secondsUntil(const Stage::Condition& condition)
    {
        float seconds = 0;
        for (; !condition() && seconds < kLongestBattle; seconds += Stage::kFrameTime)
            player.step();
        return seconds;
    }

    void watchToTheEnd()
    {
        player.waitUntil([&] { return battle->isOver(); }, kLongestBattle);
    }

    // The two result windows have different buttons for going back, so the one on screen decides.
    // Either way the main scene must be in front afterwards.
    void leave()
    {
        player.tap(player.find<QOR_ResultLayerWin>() ? "onOkClicked" : "onCenterClicked");
        EXPECT_EQ(&player.scene(), QOR_SceneMain::getCurrentInstance());
    }

    /// The HP, rage and dead flag of every actor.
    std::vector<std::tuple<u64, int, bool>> shownState() const
    {
        std::vector<std::tuple<u64, int, bool>> state;
        for (const auto& actor : battle->getBattleInfo()->getBattleData()->getActors()) {
            // Every actor must have a card here, as the pointer is used without a check. Fights
            // with actors that have none cannot use this function.
            const QOR_BattleFighter& card = *field->getPlayerByPos(actor->getPetPos());
            EXPECT_EQ(card.isVisible(), !actor->getDead());
            state.emplace_back(card.getShownHp(), card.getShownSp(), actor->getDead());
        }
        return state;
    }

    // Gives the sandbox's outcome in the form of shownState. Attackers must come before defenders,
    // as the two lists are compared place by place.
    static std::vector<std::tuple<u64, int, bool>> stateAfter(const Fight& fight)
    {
        std::vector<std::tuple<u64, int, bool>> state;
        for (const auto* side : {&fight.attackersAfter, &fight.defendersAfter}) {
            for (const sandbox::Fighter& fighter : *side)
                state.emplace_back(fighter.hp, int(fighter.rage), fighter.hp == 0);
        }
        return state;
    }

    Pilot player;
    RefPtr<QOR_BattleScene> battle;
    RefPtr<QOR_BattleLayerMain> field;
};

TEST(Prologue, PlaysItsStoryAndEveryActionThenOpensRoleCreation)
{
    Pilot player(Start::Launch);
    player.tap("onLoginClicked");
    const RefPtr<QOR_BattleScene> battle = &player.window<QOR_BattleScene>();
    player.waitForText("goes out.");
    player.shotNow("prologue_story");
    EXPECT_FALSE(player.canTap("onSkipClicked"));

    // The first tap moves on to the next line, whose end is not written yet. The second completes
    // that line at once instead of leaving it.
    player.tap("onNextStepClicked");
    EXPECT_FALSE(player.sees("gather us."));
    player.tap("onNextStepClicked");
    EXPECT_TRUE(player.sees("gather us."));
    player.waitForText("Charge!", 3);
    // The story is still being told when the battle cry appears, so no action may have started.
    EXPECT_EQ(battle->getActionIndex(), 0);

    for (const int action : {1, 3, 12, 22}) {
        player.waitUntil([&] { return battle->getActionIndex() >= action; }, 20);
        player.wait(0.3f);
        player.shotNow(fmt::format("prologue_{:02}", action));
    }
    EXPECT_TRUE(player.canTap("onSkipClicked"));
    player.waitUntil([&] { return battle->isOver(); }, 20);
    // All 26 actions were played, none lost to the taps or the pictures, and one actor is left
    // standing.
    EXPECT_EQ(battle->getActionIndex(), 26);
    EXPECT_EQ(battle->getBattleInfo()->getBattleData()->getCurActorNum(), 1);
    player.window<QOR_RoleLayerCreate>();
}

TEST_F(Replay, PacesItsActionsByTheTables)
{
    begin(setupFor(staged({
        {2, 1, {-1}},
        {-1, 6, {}, 0, -10},
        {1, 210, {-1, -2, -3}, -100},
        {-1, 153, {}, 0, -10},
        {-2, 7},
        {-3, 153, {}, 0, -10},
        {-1, 4},
        {-2, 4},
        {1, 13, {}, 25},
        {2, 99},
        {2, 1, {-3}},
    })));
    // Each entry waits for an action to start and gives the time since the entry before it, so
    // their order matters. Action 3 is expected 0.36 + 0.5 = 0.86 seconds after the first, and
    // action 4 another 1.55 later. Numbers that are left out, such as 5, start together with the
    // next one listed.
    const std::pair<int, float> gaps[] = {
        {2, 0.36f},       // the attack's own time
        {3, 0.3f + 0.2f}, // a reaction's, and the pause before a skill
        {4, 1 + 0.55f},   // the cut-in comes on top
        {6, 0},           // all three targets react at once
        {7, 0.55f + 0.05f},
        {8, 0},  // equal ids
        {10, 0}, // before and after a change of rage
        {11, 0}, // an id that is not configured
    };
    for (const auto& [started, seconds] : gaps)
        EXPECT_NEAR(secondsUntil([&] { return battle->getActionIndex() >= started; }), seconds, kSlack) << started;
    // After the last action the battle stays on screen for a moment and a half before it counts as
    // over.
    EXPECT_NEAR(secondsUntil([&] { return battle->isOver(); }), 1.5f, kSlack);
}

TEST_F(Replay, SkippedEndsLikeWatched)
{
    const Fight fight = evenFight(4);
    const auto info = setupFor(fight);
    info->setBossList("010000");
    begin(info);
    for (int frame = 0; frame < 8; ++frame) {
        // Four quick pictures catch the opening moves, and the later ones are spread over the rest
        // of the fight.
        player.wait(frame < 4 ? 0.15f : 3.1f);
        player.shotNow(fmt::format("replay_{}", frame));
    }
    watchToTheEnd();
    EXPECT_EQ(shownState(), stateAfter(fight));
    leave();

    begin(setupFor(fight));
    // The skip comes in mid-battle, with some actions already applied and others not, and outside
    // a cut-in. Both kinds must add up to the same end.
    player.waitUntil([&] { return battle->getActionIndex() > 3 && !player.find<QOR_BattleNodeMustKill>(); });
    player.tap("onSkipClicked");
    // Compared without a single step in between: the skip has to settle every card at once.
    EXPECT_EQ(shownState(), stateAfter(fight));
    EXPECT_LT(secondsUntil([&] { return battle->isOver(); }), 1.5f + kSlack);
}

TEST_F(Replay, ASkipLeavesEarlierGravesStanding)
{
    constexpr int kGraveOfFirstDefender = 22;
    // The first step fells the first defender, so its grave is already there when begin returns.
    // The skip then has the other steps to settle and must neither clear that grave nor add a
    // second one.
    begin(setupFor(staged({{-1, 4}, {2, 1, {-2}}, {-2, 6, {}, 0, -10}})));
    player.tap("onSkipClicked");
    EXPECT_EQ(std::ranges::count(player.findAll<Node>(), kGraveOfFirstDefender, &Node::tag), 1);
}

TEST_F(Replay, ShowsEachKindOfAction)
{
    begin(setupFor(staged({
        {2, 1, {-3}, 100},
        {-3, 6, {}, 0, -483, 0x40},
        {-1, 24, {2}},
        {2, 25, {}, 0, -300, 0x20},
        {-2, 23, {-3}},
        {-3, 12, {}, 0, 200},
        {-3, 22, {1, 2}},
        {1, 7, {}, 0, 0, 0x04},
        {2, 26, {}, 0, -90},
        {-1, 4},
        {-1, 9, {}, 0, 400},
        {2, 5},
    })));
    // Each picture is taken a fraction of a second into its action, while the effect is still
    // visible. Numbers left out belong to actions that share a picture with a neighbour or follow
    // too closely.
    for (const int started : {1, 2, 4, 6, 7, 9, 10, 11}) {
        player.waitUntil([&] { return battle->getActionIndex() >= started; });
        player.wait(started == 1 || started == 7 ? 0.28f : 0.16f);
        player.shotNow(fmt::format("action_{:02}", started));
    }
    player.expectText("X 6");
}

TEST_F(Replay, ThatMayNotBeSkippedSaysSoAndGoesOn)
{
    const auto info = setupFor(evenFight(1));
    info->setCanSkipBattle(false);
    begin(info);
    player.tap("onSkipClicked");
    player.expectText("cannot be skipped");
    // The refusal is only a notice, and the replay must not stop for it.
    EXPECT_TRUE(field->isReplaying());
}

TEST_F(Replay, WithoutItsSkipButtonOffersTheMenuItemIfItMayBeSkipped)
{
    for (const bool canSkip : {false, true}) {
        const auto info = setupFor(evenFight(1));
        info->setCanSkipBattle(canSkip);
        begin(info);
        // The button is there in both cases, as it also has to explain why a battle may not be
        // skipped. Once it is hidden, the one text that can remain is the menu item, and that is
        // offered only when skipping is allowed.
        EXPECT_EQ(std::ranges::count(player.texts(), "Skip"), 1);
        battle->hideSkipButton();
        EXPECT_EQ(std::ranges::count(player.texts(), "Skip"), canSkip ? 1 : 0);
    }
    player.shotNow("replay_menu_skip");
    // The loop ended with the battle that may be skipped, so the menu item ends the replay here.
    player.tap("goMainMenu");
    EXPECT_FALSE(field->isReplaying());
}

TEST_F(Replay, TheMusicFollowsTheKindOfBattleItsOutcomeAndTheWayOut)
{
    const auto expectMusic = [](int type) {
        EXPECT_EQ(engine::audio::currentMusic(), instance<QOR_SystemAudio>().getAudioFile(type)) << type;
    };
    struct Case {
        BattleType type;
        const char* bosses;
        int music;
        bool won;
        const char* wayOut;
    };
    // The arena case has the same boss list as the last one, which shows that the kind of battle
    // comes before its bosses when the music is chosen. Each case also leaves by a different
    // button, and all of them must bring the home music back.
    for (const Case& test : {Case{BattleType::Campaign, "000000", music::Battle, true, "onOkClicked"},
                             Case{BattleType::Arena, "010000", music::ArenaBattle, false, "onCenterClicked"},
                             Case{BattleType::Campaign, "010000", music::BossBattle, false, "onClick2"}}) {
        const auto info = setupFor(staged({{2, 1, {-1}}}, test.won));
        info->setBattleType(test.type);
        info->setBossList(test.bosses);
        begin(info);
        expectMusic(test.music);
        watchToTheEnd();
        expectMusic(test.won ? music::Victory : music::Defeat);
        player.tap(test.wayOut);
        expectMusic(music::Home);
    }
}

TEST_F(Replay, DoubleSpeedEndsWithTheBattleAndReturnsInTheNext)
{
    begin(setupFor(evenFight(1)));
    // Each tap switches between the two speeds, and the odd number of taps leaves it doubled for
    // the checks that follow.
    for (const float speed : {2.f, 1.f, 2.f}) {
        player.tap("onSpeedUpClick");
        EXPECT_EQ(engine::loop::timeScale(), speed);
    }
    watchToTheEnd();
    // The time scale belongs to the whole engine, so it must fall back before the result window
    // runs.
    EXPECT_EQ(engine::loop::timeScale(), 1);
    leave();

    // The choice is remembered although the scale was reset. This battle is then torn down
    // halfway, and leaving it must reset the scale just as its end does.
    begin(setupFor(evenFight(2)));
    EXPECT_EQ(engine::loop::timeScale(), 2);
    engine::scenes::popToRoot();
    player.step();
    EXPECT_EQ(engine::loop::timeScale(), 1);
}

TEST_F(Replay, DoubleSpeedIsRefusedToABeginner)
{
    // Both are lowered, so neither the VIP level nor the role's level can grant double speed.
    player.adjust([](sandbox::Player& role) {
        role.setVipLevel(0);
        role.setLevel(1);
    });
    begin(setupFor(evenFight(1)));
    player.tap("onSpeedUpClick");
    EXPECT_EQ(engine::loop::timeScale(), 1);
}

TEST_F(Replay, SurvivesActorsWithoutAPlaceACardOrHp)
{
    // The steps name these odd actors as the one who acts and as targets, and 5 is a target that
    // nobody in the fight matches. The replay has to pass over them and still reach its end.
    Fight fight = staged({{0, 1, {-1}}, {7, 6, {}, 0, -5}, {-2, 1, {7, 5}}, {-3, 6, {}, 0, -5}, {-1, 6, {}, 0, -5}});
    fight.attacker.fighters[0].position = 0;
    fight.attacker.fighters[1].position = 7;
    fight.defender.fighters[0].partner.typeId = 1;
    fight.defender.fighters[2].maxHp = 0;
    begin(setupFor(fight));
    watchToTheEnd();

    // Of five actors, the two attackers have no valid place and the first defender has no known
    // partner type, which leaves two cards.
    EXPECT_EQ(player.findAll<QOR_BattleFighter>().size(), 2u);
    EXPECT_EQ(player.find<engine::ProgressBar>()->percent(), 5);
    player.wait(3);
    // Waiting on after the end must not open the result a second time.
    EXPECT_EQ(player.findAll<QOR_ResultLayerWin>().size(), 1u);
}

TEST_F(Replay, AHundredGeneratedBattlesReachTheirResult)
{
    constexpr float kHaste = 40;
    std::set<int> actionsSeen;
    // Stops at the first seed that fails, so the trace names it and later battles do not start
    // from a broken scene.
    for (u64 seed = 1; seed <= 100 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        const Fight fight = evenFight(seed);
        for (const Fight::Step& step : fight.steps)
            actionsSeen.insert(step.action);
        battle = showBattle(setupFor(fight), nullptr);
        player.step();
        field = &player.window<QOR_BattleLayerMain>();
        // Set once the battle is up, because a starting battle applies the player's own speed and
        // would undo it. For the same reason every round has to set it again.
        engine::loop::setTimeScale(kHaste);
        watchToTheEnd();
        EXPECT_EQ(shownState(), stateAfter(fight));
        EXPECT_EQ(player.find<QOR_ResultLayerWin>() != nullptr, fight.won);
        leave();
    }
    // Guards the test itself: if the generator stopped producing these actions, the hundred
    // battles would still pass but would prove much less.
    EXPECT_THAT(actionsSeen, testing::IsSupersetOf({4, 5, 7, 9, 12, 13, 21, 206, 207, 208, 209, 210, 211, 215}));
}

TEST(Fights, GoToTheStrongerSideUnlessDecided)
{
    sandbox::World world(sandbox::PlayerKind::New, 1);
    const auto strong = sandbox::randomSide(world.random, "Strong", 20);
    // Two thirds of the power is a gap that chance must not close in any of the ten rounds.
    const auto weak = sandbox::scaledTo(strong, strong.power() * 2 / 3);
    for (int round = 0; round < 10; ++round) {
        EXPECT_TRUE(sandbox::fight(world, strong, weak).won);
        // A decision holds for one fight. The weaker side wins the next and loses the one after
        // it.
        sandbox::decideNextFight(world, true);
        EXPECT_TRUE(sandbox::fight(world, weak, strong).won);
        EXPECT_FALSE(sandbox::fight(world, weak, strong).won);
    }
}

TEST_F(Replay, ACampaignVictoryShowsEightIconsAndTheAmountsBehindThem)
{
    const auto rewards = make<QOR_RewardInfo>();
    RewardList& list = rewards->getRewardArray();
    // The zero amount of gold comes first on purpose, since it would take an icon from the nine
    // partners if it were not left out. Only eight icons fit, and coins and experience are shown
    // as amounts instead.
    list.push_back(QOR_RewardData::createGold(0));
    for (const u32 partner : {1010, 1020, 2010, 2020, 3010, 3020, 4040, 5010, 6040})
        list.push_back(QOR_RewardData::create(RewardType::Partner, partner, 1));
    list.insert(list.end(), {QOR_RewardData::createCoin(1500), QOR_RewardData::createExp(120)});
    const auto proxy = std::make_shared<QOR_ResultAbsolvedProxy>();
    proxy->setStar(2);
    proxy->setRound(6);
    proxy->setPerfectRound(5);
    proxy->setRewardInfo(rewards);

    showResult(true, proxy);
    player.shot("result_campaign");
    EXPECT_EQ(player.findAll<QOR_NodeIconUnit>().size(), 8u);
    EXPECT_THAT(player.texts(), testing::IsSupersetOf({"6/5", "+1500", "+120", "Cinderwyrm"}));
    leave();

    // The same proxy serves a defeat, which still shows its rewards. The defeat window's buttons
    // lead straight to the place where the team can be made stronger.
    showResult(false, proxy);
    player.shot("result_defeat");
    player.expectText("+1500");
    player.tap("onClick3");
    EXPECT_EQ(&player.scene(), QOR_SceneMain::getCurrentInstance());
    EXPECT_EQ(QOR_FunctionManager::getInstance()->getCurrentFunction(), FunctionType::Partner);

    showResult(false, proxy);
    player.tap("onClick1");
    EXPECT_EQ(QOR_FunctionManager::getInstance()->getCurrentFunction(), FunctionType::StoreHouseEquip);
}

TEST_F(Replay, TheRoadShowsReputationInPlaceOfExperience)
{
    for (const u32 reputation : {0, 50}) {
        // Experience is in the reward both times, so it is the reputation that decides which of
        // the two is shown. At 0 experience keeps its place, at 50 reputation takes it.
        const std::map<u16, u32> items{{reward::Exp, 120}, {reward::Berry, reputation}, {reward::Gold, 5}};
        const auto proxy = std::make_shared<QOR_ResultTrainerProxy>();
        proxy->setMailReward(QOR_MsgBuffer(sandbox::encode(items, u16{0})).next<RefPtr<QOR_MailReward>>());
        showResult(true, proxy);
        player.shot("result_road");
        EXPECT_EQ(player.sees("+120"), reputation == 0);
        EXPECT_EQ(player.sees("+50"), reputation != 0);
        leave();
    }
}

TEST_F(Replay, ABossResultLeavesByItself)
{
    const auto proxy = std::make_shared<QOR_ResultWorldBossProxy>();
    proxy->setCoin(8000);
    proxy->setReputation(25);
    // Beyond 32 bits, so a narrower number on the way to the window would show up in the text.
    proxy->setHarm(5'000'000'000);
    for (const bool won : {true, false}) {
        showResult(won, proxy);
        player.expectText("5000000000");
        player.shot(won ? "result_boss_won" : "result_boss_lost");
        // Nothing is tapped: the window has to close by itself within five seconds, whether the
        // battle was won or lost.
        player.waitUntil([&] { return &player.scene() == QOR_SceneMain::getCurrentInstance(); }, 5);
    }
}

TEST_F(Replay, AnArenaVictoryShowsTheRankBeforeItsButtons)
{
    const auto proxy = std::make_shared<QOR_ResultArenaProxy>(setupFor(staged({}))->getBattleData());
    proxy->setCurrentRank(412);
    proxy->setUpRank(37);
    proxy->setRepu(20);
    showResult(true, proxy);
    EXPECT_THAT(player.texts(), testing::IsSupersetOf({"412", "37", "+20"}));
    // The ranks are shown first and the buttons follow within two seconds, so their absence is
    // checked before anything waits.
    EXPECT_FALSE(player.sees("Continue"));
    player.shot("result_arena");
    player.waitForText("Compare", 2);
}

class TallReplay : public Replay {
protected:
    // The process id keeps test runs that go on side by side from sharing a file. It is static
    // because the settings need it while the base class is being built, before any member of this
    // class exists.
    static inline const std::string kRecordFile = testing::TempDir() + "miravo-record-" + std::to_string(getpid());

    TallReplay()
        : Replay({.screen = {640, 1136}, .settings = [](engine::LaunchSettings& settings) {
                      settings.developerRecord = kRecordFile;
                      settings.developerRecordTitle = "From a file";
                  }})
    {}
    ~TallReplay() override { std::remove(kRecordFile.c_str()); }
};

TEST_F(TallReplay, TheDeveloperReplaysARecordFromAFile)
{
    // The record has not been written yet, and without it no battle scene may come back.
    EXPECT_FALSE(engine::as<QOR_BattleScene>(NSCodeDebug::battle_record().get()));

    const sandbox::Bytes bytes = sandbox::encode(evenFight(6));
    // The stream is a temporary, so it is closed at the end of this line and the whole record is
    // on disk before it is read.
    std::ofstream(kRecordFile, std::ios::binary) << std::string(bytes.begin(), bytes.end());
    NSCodeDebug::battle_record();
    player.wait(14);
    player.expectText("From a file");
    player.shotNow("replay_tall");
    player.finishBattle();
    player.expectText("+10");
    player.shot("result_tall");
}

} // namespace

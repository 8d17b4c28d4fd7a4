// What it costs to open the heavier popups and the pages below a feature's main window.

#include "Benchmarks/Measure.h"
#include "Engine/app/Runtime.h"
#include "Game/battle/campaign/chapter/QOR_AbsolvedLayerChapterDetail.h"
#include "Game/battle/campaign/chapter/QOR_AbsolvedLayerDungeon.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/reward/QOR_LayerIconRewardMore.h"
#include "Game/core/scene/QOR_LayerUpgradeEffect.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/items/detail/QOR_ItemLayerMain.h"
#include "Game/partners/detail/QOR_CardLayerMain.h"
#include "Game/partners/evolve/QOR_CardLayerEnhance.h"
#include "Game/partners/levelup/QOR_CardLayerLevelUp.h"
#include "Game/shell/settings/QOR_RoleInformationLayer.h"
#include "Sandbox/world/Fight.h"
#include "Sandbox/world/World.h"
#include "Tests/Support/pilot/Pilot.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

constexpr int kOpenings = 5;
constexpr int kFramesAfterOpening = 100;

using Step = std::function<void()>;

/// Times each opening but the first, up to the first picture with the server's replies in it, and the frames after.
void measureOpenings(benchmark::State& state, Pilot& player, const Step& open, const Step& close)
{
    // Returns the time of the opening alone. The frames after it go to the series passed in, and
    // closing is not timed at all.
    const auto visit = [&](Series& frames) {
        const double opening = cpuMilliseconds([&] {
            open();
            player.settle();
            player.runtime().draw();
        });
        for (int frame = 0; frame < kFramesAfterOpening; ++frame) {
            frames.add(cpuMilliseconds([&] {
                player.step();
                player.runtime().draw();
            }));
        }
        close();
        // Lets the closing play out and draws the result, so that neither falls into the time of
        // the next opening.
        player.wait(1);
        player.runtime().draw();
        return opening;
    };
    Series firstFrames;
    // This visit's result is dropped and its frames go to a series that nobody reads, so work done
    // only the first time affects none of the figures.
    visit(firstFrames);

    Series frames;
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(visit(frames) / 1000);
    // Five openings with 100 frames each give 500 values, and the median is the one at index 249.
    state.counters["frame_after_median_ms"] = frames.percentile(50);
    state.counters["longest_frame_after_ms"] = frames.percentile(100);
}

/// Goes to the feature and taps the handlers in turn. The last one opens the window.
template <class Window>
void measurePage(benchmark::State& state, FunctionType feature, std::initializer_list<std::string_view> handlers)
{
    Pilot player(Start::Veteran, {.screen = kScreen});
    // No feature is opened for Home, whose handlers are tapped from where the player starts.
    if (feature != FunctionType::Home)
        player.open(feature);
    // The list must hold at least one handler, since the last is read here and the rest are
    // counted as size - 1.
    const std::string_view last = *std::rbegin(handlers);
    // These taps lead to the page's starting point and happen once. For stagePage,
    // "onChapterClicked" is tapped once and "onDungeonClicked" six times: for the unmeasured visit
    // and the five timed ones.
    for (const std::string_view handler : std::span(handlers.begin(), handlers.size() - 1))
        player.tap(handler);
    player.wait(1);
    // Closing looks the window up by type, so `Window` must be what the last handler opens. After
    // popWindow() the screen has to offer that handler again for the next opening.
    measureOpenings(
        state, player, [&] { player.tap(last); }, [&] { player.window<Window>().popWindow(); });
}

void cardPage(benchmark::State& state)
{
    measurePage<QOR_CardLayerMain>(state, FunctionType::Partner, {"onIconClicked"});
}

void evolvePage(benchmark::State& state)
{
    measurePage<QOR_CardLayerEnhance>(state, FunctionType::Partner, {"onEnhanceClicked"});
}

void levelUpPage(benchmark::State& state)
{
    measurePage<QOR_CardLayerLevelUp>(state, FunctionType::Partner, {"onUpdateLvClicked"});
}

void itemPage(benchmark::State& state)
{
    measurePage<QOR_ItemLayerMain>(state, FunctionType::StoreHouse, {"onIconClicked"});
}

void chapterPage(benchmark::State& state)
{
    measurePage<QOR_AbsolvedLayerChapterDetail>(state, FunctionType::Absolved, {"onChapterClicked"});
}

void stagePage(benchmark::State& state)
{
    measurePage<QOR_AbsolvedLayerDungeon>(state, FunctionType::Absolved, {"onChapterClicked", "onDungeonClicked"});
}

void roleInformationPage(benchmark::State& state)
{
    measurePage<QOR_RoleInformationLayer>(state, FunctionType::Home, {"onHeadClikced"});
}

void rewardPage(benchmark::State& state)
{
    Pilot player(Start::Veteran, {.screen = kScreen});
    RewardList rewards{QOR_RewardData::createCoin(25000), QOR_RewardData::createGold(50)};
    // Seven items join the coin and the gold, so the window has nine rewards to show.
    for (const u32 item : {21504, 30102, 20604, 30001, 30011, 30203, 20704})
        rewards.push_back(QOR_RewardData::create(RewardType::Item, item, 1));
    // Each opening creates a new window from the same list, which is captured by reference and
    // lives until the measuring is over.
    const auto open = [&] {
        QOR_SceneMain::getCurrentInstance()->pushDetailWindow(QOR_LayerIconRewardMore::create(rewards));
    };
    measureOpenings(state, player, open, [&] { player.window<QOR_LayerIconRewardMore>().popWindow(); });
}

void celebrationPage(benchmark::State& state)
{
    Pilot player(Start::Veteran, {.screen = kScreen});
    const auto open = [] {
        QOR_SceneMain::getCurrentInstance()->pushUpgradeAnimation(
            QOR_LayerUpgradeEffect::createWithType(QOR_LayerUpgradeEffect::Type::LevelUp));
    };
    // Nothing closes this window: the close step just waits until the effect can no longer be
    // found, so the next one starts without it.
    measureOpenings(state, player, open,
                    [&] { player.waitUntil([&] { return !player.find<QOR_LayerUpgradeEffect>(); }); });
}

void battlePage(benchmark::State& state)
{
    constexpr sandbox::u16 kLevel = 50;
    Pilot player(Start::Veteran, {.screen = kScreen});
    sandbox::World world(sandbox::PlayerKind::New, 1);
    const auto heroes = sandbox::randomSide(world.random, "Wanderer", kLevel);
    const auto foes = sandbox::randomSide(world.random, "Rival", kLevel);
    // Fought and encoded once, so that every opening shows the same battle and the time holds no
    // fighting, only reading the record and showing it.
    const sandbox::Bytes fight = sandbox::encode(sandbox::fight(world, heroes, foes));
    const auto open = [&] {
        // A new buffer for every opening, so that each reads the record from its beginning.
        QOR_MsgBuffer record(fight);
        showBattle(QOR_BattleInfo::betweenOwners(record.next<RefPtr<QOR_BattleData>>(), BattleType::Campaign), nullptr);
        player.step();
    };
    // Leaves by popping the battle's scene, without waiting for the replay to end.
    measureOpenings(state, player, open, [] { engine::scenes::pop(); });
}

/// The frames of the window after a won stage.
void victoryFrame(benchmark::State& state)
{
    Pilot player(Start::Veteran, {.screen = kScreen});
    player.open(FunctionType::Absolved);
    // Has to come before the challenge is tapped, since it settles the outcome of the next fight;
    // a lost one would lead to another window.
    player.sandbox().adjustWorld([](sandbox::World& world) { sandbox::decideNextFight(world, true); });
    for (const char* handler : {"onChapterClicked", "onDungeonClicked", "onChallengeClicked"})
        player.tap(handler);
    // The plot is tapped away only if it is there, so the run works with and without one.
    if (player.canTap("onPlotOverClicked"))
        player.tap("onPlotOverClicked");
    player.finishBattle();
    // Draws the window once before the loop, which keeps its first picture out of the series.
    player.runtime().draw();

    Series frames;
    for ([[maybe_unused]] const auto iteration : state) {
        const double frame = cpuMilliseconds([&] {
            player.step();
            player.runtime().draw();
        });
        frames.add(frame);
        state.SetIterationTime(frame / 1000);
    }
    state.counters["p99_ms"] = frames.percentile(99);
}

// Each iteration is one timed opening, so the fixed count also fixes how many frames are gathered
// after them.
void inOpenings(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(kOpenings)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(cardPage)->Apply(inOpenings);
BENCHMARK(evolvePage)->Apply(inOpenings);
BENCHMARK(levelUpPage)->Apply(inOpenings);
BENCHMARK(itemPage)->Apply(inOpenings);
BENCHMARK(chapterPage)->Apply(inOpenings);
BENCHMARK(stagePage)->Apply(inOpenings);
BENCHMARK(roleInformationPage)->Apply(inOpenings);
BENCHMARK(rewardPage)->Apply(inOpenings);
BENCHMARK(celebrationPage)->Apply(inOpenings);
BENCHMARK(battlePage)->Apply(inOpenings);
// Here an iteration is a single frame, not an opening, hence a count of its own; the 99th
// percentile is at index 296.
BENCHMARK(victoryFrame)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench

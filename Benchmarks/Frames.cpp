// What a frame costs on the busiest screens.

#include "Benchmarks/Measure.h"
#include "Engine/gfx/Renderer.h"
#include "Engine/ui/TableView.h"
#include "Game/battle/replay/QOR_BattleLayerMain.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/core/net/QOR_MsgBuffer.h"
#include "Sandbox/world/Fight.h"
#include "Sandbox/world/World.h"
#include "Tests/Support/pilot/Pilot.h"

#include <SDL_render.h>
#include <benchmark/benchmark.h>

namespace bench {
namespace {

constexpr int kFrames = 1200;
constexpr float kOpeningSeconds = 1;

/// A software renderer with the bitmap that it draws on.
struct Output {
    engine::Bitmap bitmap{int(kScreen.width), int(kScreen.height)};
    engine::Renderer renderer{SDL_CreateSoftwareRenderer(bitmap.surface())};

    void prepare()
    {
        engine::Canvas canvas;
        engine::scenes::render(canvas);
        renderer.prepare(canvas.finish(), engine::Viewport::fit(kScreen, kScreen));
    }
};

/// Plays and draws frames, each after `input`. A second renderer then has SDL draw the same list whole.
void measureFrames(
    benchmark::State& state, Pilot& player, const std::function<void()>& input = [] {})
{
    Output output;
    Output reference;
    output.prepare();
    output.renderer.submit();

    Series frame;
    Series outsideSdl;
    Series sdlAlone;
    for ([[maybe_unused]] const auto iteration : state) {
        const double ours = cpuMilliseconds([&] {
            input();
            player.step();
            output.prepare();
        });
        const double whole = ours + cpuMilliseconds([&] { output.renderer.submit(); });
        outsideSdl.add(ours);
        frame.add(whole);
        state.SetIterationTime(whole / 1000);

        reference.renderer.invalidate();
        reference.prepare();
        sdlAlone.add(cpuMilliseconds([&] { reference.renderer.submit(); }));
    }
    state.counters["p99_ms"] = frame.percentile(99);
    state.counters["outside_sdl_mean_ms"] = outsideSdl.mean();
    state.counters["outside_sdl_p99_ms"] = outsideSdl.percentile(99);
    state.counters["against_sdl_alone"] = frame.mean() / sdlAlone.mean();
}

void homeFrame(benchmark::State& state)
{
    Pilot player(Start::Veteran, {.screen = kScreen});
    player.wait(kOpeningSeconds);
    measureFrames(state, player);
}

void ownPartners(sandbox::Player& player, std::size_t count)
{
    auto& partners = player.state<sandbox::Partners>();
    const auto samples = partners.owned;
    partners = {};
    while (partners.owned.size() < count) {
        for (auto sample = samples.begin(); sample != samples.end() && partners.owned.size() < count; ++sample)
            partners.team[0] = sandbox::addPartner(player, sample->second.typeId, 1 + partners.owned.size() % 50).uid;
    }
}

/// Scrolls briskly, and turns round at the list's ends.
void listFrame(benchmark::State& state)
{
    constexpr float kPointsPerFrame = 20;
    const auto adjust = [&](sandbox::Player& player) { ownPartners(player, std::size_t(state.range())); };
    Pilot player(Start::Veteran, {.screen = kScreen, .adjust = adjust});
    player.open(FunctionType::Partner);
    player.wait(kOpeningSeconds);

    engine::TableView& list = player.window<engine::TableView>();
    engine::Vec2 stride{0, kPointsPerFrame};
    measureFrames(state, player, [&] {
        const float next = list.offset().y + stride.y;
        if (next < list.minOffset().y || next > list.maxOffset().y)
            stride.y = -stride.y;
        list.setOffset(list.offset() + stride);
    });
}

void battleFrame(benchmark::State& state)
{
    constexpr sandbox::u16 kLevel = 50;
    Pilot player(Start::Veteran, {.screen = kScreen});
    sandbox::World world(sandbox::PlayerKind::New, 1);
    const auto heroes = sandbox::randomSide(world.random, "Wanderer", kLevel);
    const auto foes = sandbox::scaledTo(sandbox::randomSide(world.random, "Rival", kLevel), heroes.power());
    QOR_MsgBuffer record(sandbox::encode(sandbox::fight(world, heroes, foes)));

    const auto battle =
        showBattle(QOR_BattleInfo::betweenOwners(record.next<RefPtr<QOR_BattleData>>(), BattleType::Campaign), nullptr);
    player.waitUntil([&, field = &player.window<QOR_BattleLayerMain>()] { return field->isReplaying(); });
    measureFrames(state, player);
    if (battle->isOver())
        state.SkipWithError("The battle was over before the last frame");
}

void inFrames(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(homeFrame)->Apply(inFrames);
BENCHMARK(listFrame)->Arg(20)->Arg(1300)->Apply(inFrames);
BENCHMARK(battleFrame)->Apply(inFrames);

} // namespace
} // namespace bench

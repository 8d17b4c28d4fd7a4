// What a frame costs on the busiest screens.

#include "Benchmarks/Features.h"
#include "Benchmarks/Measure.h"
#include "Engine/gfx/Renderer.h"
#include "Engine/ui/TableView.h"
#include "Game/battle/replay/QOR_BattleLayerMain.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/commerce/fortune/QOR_ActivityFortuneCatMain.h"
#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/window/QOR_MsgWindow.h"
#include "Game/family/battle/QOR_FamilyBattleLayerFight.h"
#include "Game/family/home/QOR_LayerFamilyMain.h"
#include "Game/social/chat/ChatIds.h"
#include "Game/social/chat/QOR_LayerChatMain.h"
#include "Game/social/chat/QOR_NodeChatEntrance.h"
#include "Sandbox/features/commerce/FortuneCat.h"
#include "Sandbox/features/family/GuildBattle.h"
#include "Sandbox/world/Fight.h"
#include "Sandbox/world/Rivals.h"
#include "Sandbox/world/World.h"
#include "Tests/Support/pilot/Pilot.h"
#include "Tests/Support/stage/Screen.h"

#include <SDL_render.h>
#include <benchmark/benchmark.h>

namespace bench {
namespace {

// With 1200 frames the 99th percentile is the value at index 1187 of the sorted ones, which leaves
// twelve slower frames above it.
constexpr int kFrames = 1200;
// Played before the first measured frame, so that a screen's opening stays out of the figures.
constexpr float kOpeningSeconds = 1;

/// A software renderer with the bitmap that it draws on.
struct Output {
    // Declared before the renderer, which is built on its surface: members are made in this order
    // and destroyed in reverse, so the surface outlasts its renderer.
    engine::Bitmap bitmap{int(kScreen.width), int(kScreen.height)};
    engine::Renderer renderer{SDL_CreateSoftwareRenderer(bitmap.surface()), bitmap.surface()};

    // Records the current scenes on a fresh canvas and hands the finished list to the renderer,
    // but leaves submit() to the caller, who times the two apart.
    void prepare()
    {
        engine::Canvas canvas;
        engine::scenes::render(canvas);
        renderer.prepare(canvas.finish(), engine::Viewport::fit(kScreen, kScreen));
    }
};

// FramePlayer::play adds one value to each series per frame, so the three stay equally long.
// `frame` includes `outsideSdl`: 3 ms up to the finished list and 2 ms of submitting are entered
// as 5 and 3.
struct FrameFigures {
    Series frame;
    Series outsideSdl;
    Series sdlAlone;

    // Divides the means rather than averaging a ratio per frame: 6 ms against 4 ms gives 1.5. At
    // least one frame must have been played, since the mean of an empty series is 0 / 0.
    double againstSdlAlone() const { return frame.mean() / sdlAlone.mean(); }
};

/// Plays and draws a frame after `input`, and then has SDL draw the same list whole on a second renderer.
class FramePlayer {
public:
    // Puts one picture through the output before anything is timed, so the first measured frame is
    // not also the first that this renderer submits. The player is held by reference and must
    // outlive this object.
    explicit FramePlayer(Pilot& player) : m_player(player)
    {
        m_output.prepare();
        m_output.renderer.submit();
    }

    /// Gives the frame's time in milliseconds.
    double play(FrameFigures& figures, const std::function<void()>& input)
    {
        // The input runs before the step, so its effect belongs to the very frame that is timed.
        const double ours = cpuMilliseconds([&] {
            input();
            m_player.step();
            m_output.prepare();
        });
        // Submitting is timed by itself and added, which lets the share before SDL be reported
        // alone.
        const double whole = ours + cpuMilliseconds([&] { m_output.renderer.submit(); });
        figures.outsideSdl.add(ours);
        figures.frame.add(whole);

        // Only the reference is invalidated; the output keeps whatever its renderer remembers of
        // the last frame. Both this and preparing the reference stay outside the timing, so
        // `sdlAlone` holds nothing but submit().
        m_reference.renderer.invalidate();
        m_reference.prepare();
        figures.sdlAlone.add(cpuMilliseconds([&] { m_reference.renderer.submit(); }));
        return whole;
    }

private:
    Pilot& m_player;
    Output m_output;
    Output m_reference;
};

// Makes each iteration one played frame. The time is set by hand because an iteration also draws
// the reference picture, which must not count, and it is divided by 1000 because the library
// expects seconds.
void measureFrames(
    benchmark::State& state, Pilot& player, const std::function<void()>& input = [] {})
{
    FramePlayer frames(player);
    FrameFigures figures;
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(frames.play(figures, input) / 1000);
    // After an error set before the loop, as in guildBattleFrame, no iteration runs and the series
    // are empty, so there is nothing to take a percentile of.
    if (state.error_occurred())
        return;
    state.counters["p99_ms"] = figures.frame.percentile(99);
    // The hundredth percentile is the last of the sorted values, so the maximum.
    state.counters["longest_ms"] = figures.frame.percentile(100);
    state.counters["outside_sdl_mean_ms"] = figures.outsideSdl.mean();
    state.counters["outside_sdl_p99_ms"] = figures.outsideSdl.percentile(99);
    state.counters["against_sdl_alone"] = figures.againstSdlAlone();
}

/// Of the topmost window's lists, the one that scrolls furthest; null when none scrolls.
engine::ScrollView* longestList(Pilot& player)
{
    auto* window = player.find<QOR_MsgWindow>();
    if (!window)
        return nullptr;
    engine::ScrollView* longest = nullptr;
    // Starting from 1 passes over lists that can move by a point or less. The strict comparison
    // below keeps the first of several equally long ones.
    float longestRange = 1;
    for (engine::Node* node : screen::treeOf(*window)) {
        auto* list = engine::as<engine::ScrollView>(node);
        if (!list || !node->isVisible())
            continue;
        const engine::Vec2 range = list->maxOffset() - list->minOffset();
        // Only the range along the list's own direction counts: offsets from -400 to 0 on a
        // vertical list give 400, whatever its horizontal range is.
        const float length = list->direction() == engine::Direction::Horizontal ? range.x : range.y;
        if (length > longestRange) {
            longest = list;
            longestRange = length;
        }
    }
    return longest;
}

/// Moves the list briskly each frame, and turns round at its ends.
std::function<void()> scrolling(engine::ScrollView& list)
{
    constexpr float kPointsPerFrame = 20;
    const bool across = list.direction() == engine::Direction::Horizontal;
    // The list is captured by reference and must live as long as the callable does. The stride is
    // the callable's own state and keeps its sign from one frame to the next, which is why the
    // lambda is mutable.
    return [&list, across, stride = kPointsPerFrame]() mutable {
        const engine::Vec2 step = across ? engine::Vec2{stride, 0} : engine::Vec2{0, stride};
        const engine::Vec2 next = list.offset() + step;
        const float along = across ? next.x : next.y;
        const float least = across ? list.minOffset().x : list.minOffset().y;
        const float most = across ? list.maxOffset().x : list.maxOffset().y;
        // A step that would leave the range only turns the stride, and the list rests for that
        // frame. With a range of 0 to 50 the offsets run 20, 40, 40, 20, 0, 0, 20.
        if (along < least || along > most)
            stride = -stride;
        else
            list.setOffset(next);
    };
}

std::function<void()> scrollingIfAny(Pilot& player)
{
    engine::ScrollView* list = longestList(player);
    // Without a list this gives a callable that does nothing, not an empty std::function, because
    // FramePlayer::play calls its input without checking it.
    return list ? scrolling(*list) : [] {};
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
    // Copied, because the next line clears the partners. At least one must be owned to start with,
    // since the loop goes round these samples until the count is reached.
    const auto samples = partners.owned;
    partners = {};
    while (partners.owned.size() < count) {
        // The last argument depends on how many are owned already: the first partner gets 1, the
        // fiftieth 50 and the next one 1 again. Each new partner takes the team's first place, so
        // the last one added keeps it.
        for (auto sample = samples.begin(); sample != samples.end() && partners.owned.size() < count; ++sample)
            partners.team[0] = sandbox::addPartner(player, sample->second.typeId, 1 + partners.owned.size() % 50).uid;
    }
}

void listFrame(benchmark::State& state)
{
    // state.range() is the number given to Arg() below, so the same screen is measured with 20
    // partners and with 1300.
    const auto adjust = [&](sandbox::Player& player) { ownPartners(player, std::size_t(state.range())); };
    Pilot player(Start::Veteran, {.screen = kScreen, .adjust = adjust});
    player.open(FunctionType::Partner);
    player.wait(kOpeningSeconds);
    measureFrames(state, player, scrolling(player.window<engine::TableView>()));
}

void battleFrame(benchmark::State& state)
{
    constexpr sandbox::u16 kLevel = 50;
    Pilot player(Start::Veteran, {.screen = kScreen});
    sandbox::World world(sandbox::PlayerKind::New, 1);
    const auto heroes = sandbox::randomSide(world.random, "Wanderer", kLevel);
    // Scaled to the heroes' power, which battlePage does without: here the battle has to go on
    // through all the measured frames, or the check at the end rejects the run.
    const auto foes = sandbox::scaledTo(sandbox::randomSide(world.random, "Rival", kLevel), heroes.power());
    // The fight is decided and encoded before any timing, so the frames measured only replay a
    // finished record.
    QOR_MsgBuffer record(sandbox::encode(sandbox::fight(world, heroes, foes)));

    const auto battle =
        showBattle(QOR_BattleInfo::betweenOwners(record.next<RefPtr<QOR_BattleData>>(), BattleType::Campaign), nullptr);
    // Measuring waits until the replay is under way. The capture looks the window up once, when
    // the lambda is made, so each further question only asks the field.
    player.waitUntil([&, field = &player.window<QOR_BattleLayerMain>()] { return field->isReplaying(); });
    measureFrames(state, player);
    // Frames drawn after the end would not be battle frames, so a battle that ended early makes
    // the whole run an error instead of a flattering figure.
    if (battle->isOver())
        state.SkipWithError("The battle was over before the last frame");
}

/// The chat with a full page of the world's talk, scrolled.
void chatFrame(benchmark::State& state)
{
    constexpr std::size_t kTalker = 3;
    Pilot player(Start::Veteran, {.screen = kScreen});
    const sandbox::Rival& talker = sandbox::rivals()[kTalker];
    // All the lines are sent, and settled below, before the chat is opened, so their arrival is
    // not part of the measured frames.
    for (int line = 0; line < state.range(); ++line) {
        const std::string text = fmt::format("Line {} of the talk, long enough to take two rows in a bubble", line);
        player.sandbox().push(chat::msg::Message, sandbox::Writer().put(chat::Channel::World, talker.side.name, text,
                                                                        talker.title, u64(serverTime()), talker.id,
                                                                        u8{0}, "", u8{talker.male}, talker.head));
    }
    player.settle();
    player.tap(player.window<QOR_NodeChatEntrance>());
    player.window<QOR_LayerChatMain>();
    player.wait(kOpeningSeconds);
    measureFrames(state, player, scrollingIfAny(player));
}

/// The guild battle's map with a full rival side, scrolled sideways.
void guildBattleFrame(benchmark::State& state)
{
    constexpr int kBattleBuilding = 4;
    constexpr sandbox::u8 kFightingStage = 3;
    Pilot player(Start::Veteran, {.screen = kScreen});
    player.sandbox().adjust([&](sandbox::Player& role) { sandbox::setGuildBattle(role, kFightingStage, 3600); });
    player.open(FunctionType::Family);
    player.window<QOR_LayerFamilyMain>();
    player.tap("onBuilderClicked", {.nth = kBattleBuilding});
    player.window<QOR_FamilyBattleLayerFight>();

    // The sandbox fills the sides when the map first asks; then the rivals grow, and the map opens again.
    player.sandbox().adjust([&](sandbox::Player& role) {
        auto& rivals = role.state<sandbox::GuildBattle>().rivals;
        // Fills the places after the rivals already there: with 12 present and 30 wanted, it adds
        // 13 to 30. An empty side stays empty, and the count of builders below then skips the run.
        for (std::size_t pos = rivals.size() + 1; pos <= std::size_t(state.range()) && !rivals.empty(); ++pos) {
            // A copy, since its place, id and name are about to change and push_back may move the
            // vector's elements. Place 13 becomes id 9013 and "Rival 13".
            sandbox::BattleParticipant one = rivals[pos % rivals.size()];
            one.pos = sandbox::u8(pos);
            one.roleId = 9000 + sandbox::u32(pos);
            one.name = fmt::format("Rival {}", pos);
            rivals.push_back(one);
        }
    });
    player.tap("onCloseClicked");
    player.tap("onBuilderClicked", {.nth = kBattleBuilding});
    auto& map = player.window<QOR_FamilyBattleLayerFight>();
    player.wait(kOpeningSeconds);
    // Another number of builders would mean figures for another load. The error is set before the
    // loop, so measureFrames then plays no frame.
    if (map.getBuilders().size() != std::size_t(state.range()))
        state.SkipWithError("The map shows another number of builders");
    measureFrames(state, player, scrollingIfAny(player));
}

/// The fortune cat's drum while it rolls, which takes longer than the frames measured.
void fortuneCatFrame(benchmark::State& state)
{
    const auto openCat = [](sandbox::Player& role) {
        // An hour before the sandbox's present, so the event has already begun when the feature is
        // entered.
        role.state<sandbox::FortuneCat>().begin = role.world().now() - 3600;
    };
    // The events that come before the cat on home are closed, so that it has a place there.
    const auto makeRoom = [](Pilot& player) {
        player.sandbox().replyNext(11966, 11967, u32{0}, u32{0});
        player.sandbox().replyNext(11974, 11975, u32{0}, u32{0}, u16{0});
    };
    Pilot player(Start::Veteran, {.screen = kScreen, .adjust = openCat, .prepare = makeRoom});
    enter(player, FunctionType::ActivityFortuneCat);
    player.window<QOR_ActivityFortuneCatMain>();
    player.wait(kOpeningSeconds);
    // Tapped after the opening wait and right before measuring, so that the roll is not used up by
    // waiting.
    player.tap("onBtnConfirm");
    measureFrames(state, player);
}

/// Every feature's main window, scrolling its longest list if it has one. The figures are of the slowest.
void everyWindowFrame(benchmark::State& state)
{
    constexpr int kFramesPerWindow = 240;
    Pilot player(Start::Veteran, {.screen = kScreen});
    for ([[maybe_unused]] const auto iteration : state) {
        double slowest = 0;
        double worstRatio = 0;
        for (const FunctionType feature : features()) {
            enter(player, feature);
            player.wait(kOpeningSeconds);
            const auto input = scrollingIfAny(player);
            // Made anew for each window, after it has opened, so the untimed first picture is of
            // this window and not of the one before.
            FramePlayer frames(player);
            FrameFigures figures;
            for (int frame = 0; frame < kFramesPerWindow; ++frame)
                frames.play(figures, input);
            // Of 240 frames this is the one at index 236, so the three slowest are left out.
            const double p99 = figures.frame.percentile(99);
            state.counters[fmt::format("p99_ms_{}", int(feature))] = p99;
            state.counters[fmt::format("against_sdl_{}", int(feature))] = figures.againstSdlAlone();
            // The two maxima are kept independently and may come from different windows; the
            // counters named by feature number tell which.
            slowest = std::max(slowest, p99);
            worstRatio = std::max(worstRatio, figures.againstSdlAlone());
        }
        state.SetIterationTime(slowest / 1000);
        state.counters["slowest_p99_ms"] = slowest;
        state.counters["worst_against_sdl_alone"] = worstRatio;
    }
}

// The fixed count stops the library from choosing its own, so every percentile rests on the same
// number of frames. Manual time makes it use what SetIterationTime was given.
void inFrames(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(homeFrame)->Apply(inFrames);
BENCHMARK(listFrame)->Arg(20)->Arg(1300)->Apply(inFrames);
BENCHMARK(battleFrame)->Apply(inFrames);
BENCHMARK(chatFrame)->Arg(50)->Apply(inFrames);
BENCHMARK(guildBattleFrame)->Arg(30)->Apply(inFrames);
// Fewer iterations than kFrames, because the frames are only of interest while the drum still
// rolls.
BENCHMARK(fortuneCatFrame)->Iterations(360)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(everyWindowFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench

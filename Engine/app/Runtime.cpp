#include "Engine/app/Runtime.h"

#include "Engine/app/SessionBus.h"
#include "Engine/app/Window.h"
#include "Engine/base/Log.h"
#include "Engine/gfx/Picture.h"
#include "Engine/gfx/text/Font.h"
#include "Engine/loop/Loop.h"
#include "Engine/loop/Rest.h"
#include "Engine/loop/Timers.h"
#include "Engine/loop/Wake.h"
#include "Engine/scene/Scenes.h"
#include "Engine/services/Audio.h"
#include "Engine/services/Files.h"
#include "Engine/services/Http.h"
#include "Engine/services/Settings.h"

#include <SDL_events.h>
#include <SDL_timer.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::string_view kSettingsStore = "store.json";
/// After a stall the game goes on from where it was, in place of leaping ahead: what a frame takes beyond the wait that
/// the loop chose counts for this much at most.
constexpr float kLongestFrame = 0.25f;
/// While the window is minimised, or shows a still picture to nobody.
constexpr int kDozingFramesPerSecond = 10;
/// A movement can stay on the same pixels for a few frames.
constexpr int kStillFramesBeforeDozing = 15;
/// Without input.
constexpr float kAmbleAfterSeconds = 1;
/// A frame that waits for the next slow step or timer comes this much after it, so as not to fall just short of it.
constexpr std::chrono::milliseconds kLatePastStep{1};
/// A dozing loop sleeps until its next timer is due, but no longer than this, should something change unannounced.
constexpr float kLongestSleepSeconds = 1;
/// The sound device and the mixer's library open this long after the loop starts, once the first screen is up.
constexpr float kSoundAfterSeconds = 0.25f;
/// A scene that says it has not changed is walked all the same after this long, should a change have gone uncounted.
constexpr std::chrono::seconds kLongestUnwalked{1};
#ifdef NDEBUG
constexpr bool kChecksStillScenes = false;
#else
/// Whether a scene that says it has not changed is walked all the same, to find a change that went uncounted.
constexpr bool kChecksStillScenes = true;
#endif

Size g_frameSize;

/// Pictures come and go by the megabyte. Memory handed back to the system would be faulted in anew for the next one.
void keepFreedMemory()
{
    constexpr int kKeptBytes = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, kKeptBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
}

float secondsBetween(SteadyClock::time_point from, SteadyClock::time_point to)
{
    return std::chrono::duration<float>(to - from).count();
}

SteadyClock::duration lasting(float seconds)
{
    return std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<float>(seconds));
}

/// The steady clock, and SDL's queue, which input and a wake from another thread end.
class RealClock final : public Runtime::LoopClock {
public:
    TimePoint now() override { return SteadyClock::now(); }

    bool waitForEvent(TimePoint due) override
    {
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(due - SteadyClock::now()).count();
        return milliseconds > 0 && SDL_WaitEventTimeout(nullptr, int(milliseconds)) != 0;
    }

    void sleepUntil(TimePoint due) override { std::this_thread::sleep_until(due); }
};

RealClock g_realClock;

DrawList walkScene(const Viewport& viewport)
{
    Canvas canvas(viewport.density);
    scenes::render(canvas);
    return canvas.finish();
}

} // namespace

Size frameSize()
{
    return g_frameSize;
}

std::unique_ptr<Runtime> Runtime::open(const Options& options, std::string& problem)
{
    if (!options.headless)
        sessionbus::findEarly();
    keepFreedMemory();
    files::setRoots(options.packageFolder, options.writableFolder);
    pictures::decodeAhead(options.firstPictures);
    std::unique_ptr<Window> window;
    const bool hasFont = font::open();
    sessionbus::useFound();
    if (!hasFont)
        problem = fmt::format("Cannot read the font {}{}; build the assets again.", files::packagePath(), font::kFile);
    else
        window = Window::open(options, problem);
    if (!window) {
        pictures::dropAhead();
        return nullptr;
    }
    g_frameSize = window->renderer().outputSize();

    if (!options.writableFolder.empty()) {
        files::makeFolder(files::writablePath());
        settings::open(files::writablePath() + std::string(kSettingsStore));
    }
    std::unique_ptr<Runtime> runtime(new Runtime(std::move(window)));
    runtime->m_soundWaits = !options.headless;
    return runtime;
}

Runtime::Runtime(std::unique_ptr<Window> window) : m_window(std::move(window)), m_clock(&g_realClock) {}

Runtime::~Runtime()
{
    touches::cancel();
    http::shutDown();
    loop::shutDown();
    if (m_application) {
        m_application->onStop();
        // What the application let go of, or posted on its way out, must not reach the next runtime.
        loop::shutDown();
    }
    rest::setIdleSeconds(0);
    audio::close();
    settings::close();
    pictures::clear();
}

bool Runtime::start(Application& application)
{
    m_application = &application;
    const bool started = application.onStart();
    // The first screen has taken what it wanted.
    pictures::dropAhead();
    Ref::drainAutoreleasePool();
    return started;
}

void Runtime::run()
{
    run(g_realClock);
}

void Runtime::run(LoopClock& clock)
{
    m_clock = &clock;
    // Another thread wakes the loop through SDL's queue, since that wait is the one that input ends.
    const Uint32 wakeEvent = SDL_RegisterEvents(1);
    std::atomic<bool> isWakeQueued = false;
    if (wakeEvent != Uint32(-1))
        loop::setWaker([&] {
            if (isWakeQueued.exchange(true))
                return;
            SDL_Event event{};
            event.type = wakeEvent;
            if (SDL_PushEvent(&event) <= 0)
                isWakeQueued = false;
        });

    const SteadyClock::time_point started = clock.now();
    SteadyClock::time_point last = started;
    SteadyClock::time_point due = last;
    SteadyClock::time_point lastEvent = last;
    // How long the loop chose to wait after the last frame's work.
    float plannedWait = 0;
    int stillFrames = 0;
    bool wokeEarly = false;
    while (!loop::isQuitting() && !clock.hasEnded()) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == wakeEvent) {
                isWakeQueued = false;
                continue;
            }
            lastEvent = clock.now();
            handle(event);
            Ref::drainAutoreleasePool();
        }
        m_window->handOnHeldKeys(SDL_GetTicks());
        const SteadyClock::time_point now = clock.now();
        rest::setIdleSeconds(secondsBetween(lastEvent, now));
        // The game's time keeps the clock's through every wait that the loop chose, however long.
        step(std::min(secondsBetween(std::exchange(last, now), now), plannedWait + kLongestFrame));
        m_window->followKeyboard();
        stillFrames = !m_inBackground && draw() ? 0 : stillFrames + 1;
        if (m_soundWaits && secondsBetween(started, now) >= kSoundAfterSeconds) {
            m_soundWaits = false;
            audio::open();
        }

        const bool isUnwatched = m_inBackground || (rest::isAway() && stillFrames > kStillFramesBeforeDozing);
        const bool hurries = rest::takeHurry();
        const float untilDue = TimerOwner::secondsToNextDue(loop::timeScale());
        const float untilAsked = rest::takeHurryWithin();
        const bool dozes = isUnwatched && !hurries;
        // What did not move in this frame is slow enough for half the rate.
        const bool ambles = stillFrames > 0 && secondsBetween(lastEvent, now) > kAmbleAfterSeconds && !hurries;
        const int rate = dozes ? kDozingFramesPerSecond : std::max(1, loop::framesPerSecond() / (ambles ? 2 : 1));
        const SteadyClock::time_point planned = clock.now();
        const SteadyClock::duration second = std::chrono::seconds(1);
        const SteadyClock::time_point soonest = std::max(due + second / loop::framesPerSecond(), planned);
        due = std::max(due + second / rate, planned);
        // Nothing moved, and what moves slowly shows nothing new before its next step.
        if (ambles && !dozes)
            due = std::max(due, now + lasting(rest::secondsToNextSlowStep()) + kLatePastStep);
        // Nothing moves, and nothing will before the next timer.
        if (dozes)
            due = std::max(due, now + lasting(std::min(untilDue, kLongestSleepSeconds)) + kLatePastStep);
        // A timer that asks for no frames keeps its moment all the same, such as the heartbeat's, within a frame.
        const SteadyClock::time_point asked = now + lasting(std::min(untilAsked, kLongestSleepSeconds)) + kLatePastStep;
        due = std::max(std::min(due, asked), soonest);
        plannedWait = std::max(0.0f, secondsBetween(planned, due));
        // Input or a reply ends a doze at once, and the wait after a frame that drew nothing, though such a frame
        // comes early at most once between two on time.
        const bool mayWake = dozes || (stillFrames > 0 && !wokeEarly);
        wokeEarly = mayWake && clock.waitForEvent(due);
        if (wokeEarly)
            due = clock.now();
        else
            clock.sleepUntil(due);
    }
    loop::setWaker({});
    m_clock = &g_realClock;
}

void Runtime::step(float seconds)
{
    loop::advance(seconds);
}

bool Runtime::sceneMayHaveChanged() const
{
    return m_walkedChanges != Node::changeCount() || !m_window->renderer().showsLastList(m_window->viewport());
}

bool Runtime::draw()
{
    const Viewport viewport = m_window->viewport();
    Renderer& renderer = m_window->renderer();
    if (!loop::isRunning())
        return false;
    const SteadyClock::time_point now = m_clock->now();
    const bool mayHaveChanged = sceneMayHaveChanged() || now - m_lastWalk >= kLongestUnwalked;
    if (!mayHaveChanged && !kChecksStillScenes)
        return false;
    // A change counted while the scene is walked, such as a text drawn at a new size, shows in the next frame.
    const std::uint64_t changes = Node::changeCount();
    DrawList list = walkScene(viewport);
    if (!mayHaveChanged) {
        const std::string difference = firstDifference(renderer.lastList(), list);
        if (difference.empty())
            return false;
        log::error("The scene changed without counting a change: {}", difference);
    }
    m_walkedChanges = changes;
    m_lastWalk = now;
    if (!renderer.prepare(std::move(list), viewport))
        return false;
    renderer.submit();
    renderer.show();
    return true;
}

DrawList Runtime::walk()
{
    return walkScene(m_window->viewport());
}

Bitmap Runtime::capture()
{
    const Viewport viewport = m_window->viewport();
    return m_window->renderer().capture(walkScene(viewport), viewport);
}

bool Runtime::saveScreenshot(const std::string& path)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return (folder.empty() || files::makeFolder(folder)) && capture().savePng(path);
}

void Runtime::handle(const SDL_Event& event)
{
    m_window->handle(event);
    if (event.type == SDL_QUIT) {
        loop::quit();
    } else if (event.type == SDL_APP_LOWMEMORY && m_application) {
        m_application->onMemoryWarning();
    } else if (event.type == SDL_WINDOWEVENT) {
        const Uint8 change = event.window.event;
        // Out of focus, the window can still be seen.
        if (change == SDL_WINDOWEVENT_MINIMIZED || change == SDL_WINDOWEVENT_HIDDEN)
            setInBackground(true);
        else if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
                 change == SDL_WINDOWEVENT_SHOWN || change == SDL_WINDOWEVENT_FOCUS_GAINED)
            setInBackground(false);
    }
}

void Runtime::setInBackground(bool inBackground)
{
    if (std::exchange(m_inBackground, inBackground) == inBackground || !m_application)
        return;
    if (inBackground)
        m_application->onBackground();
    else
        m_application->onForeground();
}

} // namespace engine

// The game that the real-window benchmarks start: in a process of its own, on the real clock, linked as the game is,
// without the sandbox or the benchmarks' libraries. Prints what it measures, and gives the exit code.

#include "Benchmarks/Features.h"
#include "Benchmarks/Measure.h"
#include "Desktop/DesktopHost.h"
#include "Desktop/Facts.h"
#include "Engine/app/Runtime.h"
#include "Engine/base/Log.h"
#include "Engine/loop/Loop.h"
#include "Engine/loop/Rest.h"
#include "Engine/scene/Scenes.h"
#include "Engine/services/Files.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "QOR_GameApplication.h"
#include "Sandbox/web/AccountService.h"
#include "Tests/Support/stage/Finger.h"
#include "Tests/Support/stage/Stage.h"

#include <malloc.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <span>
#include <utility>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kPatienceSeconds = 20;
/// Long enough to take in the turns of the carousel on home.
constexpr double kWatchSeconds = 10;

/// A visit lasts long enough for the server's replies and the window's easing in.
constexpr double kVisitSeconds = 0.3;
constexpr int kVisitsPerStep = 40;
constexpr double kMegabyte = 1 << 20;

double secondsNow()
{
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

/// Of the whole process, since its start.
double cpuSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

bool tapIfThere(std::string_view handler)
{
    const auto point = finger::press(finger::withHandler(handler, {})).point;
    if (point)
        engine::touches::end(*point);
    return point.has_value();
}

bool isThere(std::string_view handler)
{
    const bool reached = finger::press(finger::withHandler(handler, {})).point.has_value();
    engine::touches::cancel();
    return reached;
}

/// Set by a step that only waits for a moment: it need not be asked again before then.
double g_askAgainIn = 0;

/// The game's, while it plays.
engine::Runtime* g_runtime = nullptr;

/// Goes through its steps inside the running loop, each until it says that it is done, and then ends the loop.
/// A step is asked in every frame, unless it says when to ask again (`askAgainIn`), so that a watched screen is left
/// to sleep as it would without the benchmark.
class Script : public engine::TimerOwner {
public:
    using Step = std::function<bool(double secondsInStep)>;

    explicit Script(std::vector<Step> steps) : m_steps(std::move(steps)) { follow(engine::Timing::everyFrame()); }

    bool isFinished() const { return m_next == m_steps.size(); }

private:
    void follow(engine::Timing timing)
    {
        startTimer("advance", timing, [this](float) { advance(); });
    }

    void advance()
    {
        const double seconds = secondsNow() - m_stepStart;
        g_askAgainIn = 0;
        if (m_steps[m_next](seconds)) {
            ++m_next;
            m_stepStart = secondsNow();
        }
        if (isFinished() || seconds > kPatienceSeconds)
            engine::loop::quit();
        if (g_askAgainIn > 0)
            engine::rest::hurryWithin(float(g_askAgainIn));
        if (std::exchange(m_isPassive, g_askAgainIn > 0) != m_isPassive)
            follow(m_isPassive ? engine::Timing::everyFrame().passively() : engine::Timing::everyFrame());
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    double m_stepStart = secondsNow();
    bool m_isPassive = false;
};

/// For a step: it waits until `seconds` into it.
bool waitsUntil(double seconds, double secondsInStep)
{
    if (secondsInStep >= seconds)
        return false;
    g_askAgainIn = seconds - secondsInStep;
    return true;
}

double heapMegabytes()
{
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / kMegabyte;
}

/// Enters the features in turn, one every `kVisitSeconds`, and is done after `visits` of them or, given none, a round.
Script::Step visiting(std::shared_ptr<std::size_t> next, int visits = 0)
{
    return [=, made = 0, last = -kVisitSeconds](double seconds) mutable {
        const std::vector<FunctionType> all = features();
        const int wanted = visits > 0 ? visits : int(all.size());
        if (made == wanted && seconds - last >= kVisitSeconds)
            return true;
        if (made < wanted && seconds - last >= kVisitSeconds && !all.empty()) {
            enterFunction(all[*next % all.size()]);
            ++*next;
            ++made;
            last = seconds;
        }
        return false;
    };
}

/// Each scenario prints what it measures on one line. Under callgrind with --collect-atstart=no, only the watched
/// seconds of "login", "home" and "hidden" are counted. "start" prints the clock and the processor time when the
/// login window is on show, as soon as the frame that shows it has gone to the window, and then the clock at the step
/// of the frame after it, where it was read before; "login" and "home" leave that screen alone for a while and then
/// report on the next few seconds, and "hidden" does so with home's window in the background. "visits" goes to every
/// feature and prints the peak resident memory and the heap, and then the heap and the peak after more visits.
std::vector<Script::Step> stepsOf(std::string_view scenario, double aloneSeconds)
{
    std::vector<Script::Step> steps{[](double) { return isThere("onLoginClicked"); }};
    if (scenario == "start") {
        const auto shown = std::make_shared<std::pair<double, double>>();
        // The login is there in this frame's step, and is drawn after it: drawn now, that frame is on show at once.
        steps.back() = [=](double) {
            if (!isThere("onLoginClicked"))
                return false;
            g_runtime->draw();
            *shown = {secondsNow(), cpuSeconds()};
            return true;
        };
        steps.push_back(
            [=](double) { return fmt::print("{} {} {}\n", shown->first, shown->second, secondsNow()), true; });
        return steps;
    }
    if (scenario == "home" || scenario == "hidden" || scenario == "visits") {
        steps.push_back([](double) { return tapIfThere("onLoginClicked"); });
        steps.push_back([](double) { return tapIfThere("onNextClicked"); });
    }
    // As when the window is minimised or hidden.
    if (scenario == "hidden")
        steps.push_back([](double) { return g_runtime->setInBackground(true), true; });
    if (scenario == "visits") {
        const auto next = std::make_shared<std::size_t>();
        const auto before = std::make_shared<std::vector<double>>();
        steps.push_back(visiting(next));
        steps.push_back([=](double) {
            *before = {peakResidentMegabytes(), heapMegabytes()};
            return true;
        });
        for (int visits = 0; visits < kMoreVisits; visits += kVisitsPerStep)
            steps.push_back(visiting(next, std::min(kVisitsPerStep, kMoreVisits - visits)));
        steps.push_back([=](double) {
            fmt::print("{} {} {} {}\n", (*before)[0], (*before)[1], heapMegabytes(), peakResidentMegabytes());
            return true;
        });
        return steps;
    }
    const auto cpuBefore = std::make_shared<double>();
    steps.push_back([=](double seconds) {
        *cpuBefore = cpuSeconds();
        if (waitsUntil(aloneSeconds, seconds))
            return false;
        CALLGRIND_TOGGLE_COLLECT;
        return true;
    });
    steps.push_back([=](double seconds) {
        if (waitsUntil(kWatchSeconds, seconds))
            return false;
        CALLGRIND_TOGGLE_COLLECT;
        fmt::print("{} {}\n", seconds, cpuSeconds() - *cpuBefore);
        return true;
    });
    return steps;
}

bool play(const std::string& servers, const std::string& userFolder, std::vector<Script::Step> steps)
{
    QOR_GameApplication application;
    std::string problem;
    const auto runtime = engine::Runtime::open({.title = "Miravo",
                                                .windowSize = kScreen,
                                                .packageFolder = engine::files::executableFolder() + "assets",
                                                .writableFolder = userFolder,
                                                .firstPictures = QOR_GameApplication::firstPictures()},
                                               problem);
    if (!runtime) {
        engine::log::error("{}", problem);
        return false;
    }
    const engine::LaunchSettings settings{.accountServer = servers,
                                          .updateServer = servers,
                                          .passwordSalt = std::string(sandbox::kPasswordSalt),
                                          .signingString = std::string(sandbox::kSigningString),
                                          .displayName = "Miravo"};
    engine::setHost(
        std::make_unique<desktop::DesktopHost>(settings, desktop::describeApp(), desktop::describeDevice(kScreen)));
    const Script script(std::move(steps));
    g_runtime = runtime.get();
    if (runtime->start(application))
        runtime->run();
    g_runtime = nullptr;
    return script.isFinished();
}

} // namespace

/// Takes the sandbox's address, the scenario and the seconds to leave the screen alone.
int playInRealWindow(std::span<char* const> arguments)
{
    std::string userFolder = std::filesystem::temp_directory_path() / "miravo-bench-XXXXXX";
    if (arguments.size() != 3 || !mkdtemp(userFolder.data()))
        return EXIT_FAILURE;
    const bool finished = play(arguments[0], userFolder, stepsOf(arguments[1], std::atof(arguments[2])));
    engine::files::remove(userFolder);
    return finished ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace bench

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    return bench::playInRealWindow({argv + 1, argv + argc});
}

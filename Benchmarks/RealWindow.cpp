// The game in a process and a window of its own, on the real clock. The sandbox stays in the benchmark's process.

#include "Benchmarks/RealWindow.h"

#include "Benchmarks/Measure.h"
#include "Desktop/DesktopHost.h"
#include "Desktop/Facts.h"
#include "Engine/app/Runtime.h"
#include "Engine/base/Log.h"
#include "Engine/loop/Loop.h"
#include "Engine/scene/Scenes.h"
#include "Engine/services/Files.h"
#include "QOR_GameApplication.h"
#include "Sandbox/Sandbox.h"
#include "Tests/Support/stage/Finger.h"
#include "Tests/Support/stage/Stage.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kPatienceSeconds = 20;
/// Long enough to take in the turns of the carousel on home.
constexpr double kWatchSeconds = 10;

struct Report {
    double wallSeconds = 0;
    double cpuSeconds = 0;
};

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

/// Goes through its steps inside the running loop, each until it says that it is done, and then ends the loop.
class Script : public engine::TimerOwner {
public:
    using Step = std::function<bool(double secondsInStep)>;

    explicit Script(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        startTimer("advance", engine::Timing::everyFrame(), [this](float) { advance(); });
    }

    bool isFinished() const { return m_next == m_steps.size(); }

private:
    void advance()
    {
        const double seconds = secondsNow() - m_stepStart;
        if (m_steps[m_next](seconds)) {
            ++m_next;
            m_stepStart = secondsNow();
        }
        if (isFinished() || seconds > kPatienceSeconds)
            engine::loop::quit();
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    double m_stepStart = secondsNow();
};

/// Each scenario prints a `Report`. "start" does when the login window is on show; "login" and "home" leave that
/// screen alone for a while and then report on the next few seconds.
std::vector<Script::Step> stepsOf(std::string_view scenario, double aloneSeconds)
{
    std::vector<Script::Step> steps{[](double) { return isThere("onLoginClicked"); }};
    if (scenario == "start") {
        steps.push_back([](double) { return fmt::print("{} {}\n", secondsNow(), cpuSeconds()), true; });
        return steps;
    }
    if (scenario == "home") {
        steps.push_back([](double) { return tapIfThere("onLoginClicked"); });
        steps.push_back([](double) { return tapIfThere("onNextClicked"); });
    }
    const auto cpuBefore = std::make_shared<double>();
    steps.push_back([=](double seconds) {
        *cpuBefore = cpuSeconds();
        return seconds >= aloneSeconds;
    });
    steps.push_back([=](double seconds) {
        if (seconds >= kWatchSeconds)
            fmt::print("{} {}\n", seconds, cpuSeconds() - *cpuBefore);
        return seconds >= kWatchSeconds;
    });
    return steps;
}

/// Nothing, and the benchmark is skipped, when the game cannot run.
std::optional<Report> launch(benchmark::State& state, const sandbox::Sandbox& servers, std::string_view scenario,
                             int aloneSeconds = 0)
{
    const std::string command =
        fmt::format("exec /proc/{}/exe {} {} {} {}", getpid(), kGameFlag, servers.webAddress(), scenario, aloneSeconds);
    const std::unique_ptr<FILE, decltype([](FILE* pipe) { pclose(pipe); })> game(popen(command.c_str(), "r"));
    if (Report report; game && std::fscanf(game.get(), "%lf %lf", &report.wallSeconds, &report.cpuSeconds) == 2)
        return report;
    state.SkipWithError("The game did not get there; without a desktop, use xvfb-run");
    return std::nullopt;
}

void startToLogin(benchmark::State& state)
{
    const sandbox::Sandbox servers;
    for ([[maybe_unused]] const auto iteration : state) {
        const double start = secondsNow();
        const auto shown = launch(state, servers, "start");
        if (!shown)
            break;
        state.SetIterationTime(shown->wallSeconds - start);
        state.counters["cpu_ms"] += 1000 * shown->cpuSeconds / double(state.max_iterations);
    }
}

void stillScreen(benchmark::State& state, std::string_view screen)
{
    const sandbox::Sandbox servers(sandbox::PlayerKind::Veteran);
    for ([[maybe_unused]] const auto iteration : state) {
        if (const auto watched = launch(state, servers, screen, int(state.range())))
            state.counters["percent_of_a_core"] = 100 * watched->cpuSeconds / watched->wallSeconds;
    }
}

void leftAlone(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("after_s")->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(startToLogin)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stillScreen, login, "login")->Apply(leftAlone);
BENCHMARK_CAPTURE(stillScreen, home, "home")->Apply(leftAlone);

bool play(const std::string& servers, const std::string& userFolder, std::vector<Script::Step> steps)
{
    QOR_GameApplication application;
    std::string problem;
    const auto runtime = engine::Runtime::open({.title = "Miravo",
                                                .windowSize = kScreen,
                                                .packageFolder = engine::files::executableFolder() + "assets",
                                                .writableFolder = userFolder},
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
    if (runtime->start(application))
        runtime->run();
    return script.isFinished();
}

} // namespace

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

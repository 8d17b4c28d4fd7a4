// The game in a process and a window of its own, on the real clock. The sandbox stays in the benchmark's process.

#include "Benchmarks/Features.h"
#include "Engine/services/Files.h"
#include "Sandbox/Sandbox.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

/// Beside this one: the game and what it measures, linked as the game is.
constexpr std::string_view kClient = "miravo-bench-client";

double secondsNow()
{
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

/// The `count` figures that the game printed; nothing, and the benchmark is skipped, when the game cannot run.
std::optional<std::vector<double>> launch(benchmark::State& state, const sandbox::Sandbox& servers,
                                          std::string_view scenario, std::size_t count, int aloneSeconds = 0)
{
    std::string client = engine::files::executableFolder() + std::string(kClient);
    // Quoted for the shell, whatever the folder's name.
    for (std::size_t quote = client.find('\''); quote != std::string::npos; quote = client.find('\'', quote + 4))
        client.replace(quote, 1, "'\\''");
    const std::string command = fmt::format("exec '{}' {} {} {}", client, servers.webAddress(), scenario, aloneSeconds);
    const std::unique_ptr<FILE, decltype([](FILE* pipe) { pclose(pipe); })> game(popen(command.c_str(), "r"));
    std::vector<double> figures(count);
    std::size_t read = 0;
    while (game && read < count && std::fscanf(game.get(), "%lf", &figures[read]) == 1)
        ++read;
    if (read == count)
        return figures;
    state.SkipWithError("The game did not get there; without a desktop, use xvfb-run");
    return std::nullopt;
}

void startToLogin(benchmark::State& state)
{
    const sandbox::Sandbox servers;
    for ([[maybe_unused]] const auto iteration : state) {
        const double start = secondsNow();
        const auto shown = launch(state, servers, "start", 3);
        if (!shown)
            break;
        state.SetIterationTime((*shown)[0] - start);
        state.counters["cpu_ms"] += 1000 * (*shown)[1] / double(state.max_iterations);
        // Where the clock was read before: at the step of the frame after the one that shows the login.
        state.counters["next_step_ms"] += 1000 * ((*shown)[2] - start) / double(state.max_iterations);
    }
}

void stillScreen(benchmark::State& state, std::string_view screen)
{
    const sandbox::Sandbox servers(sandbox::PlayerKind::Veteran);
    for ([[maybe_unused]] const auto iteration : state) {
        if (const auto watched = launch(state, servers, screen, 2, int(state.range())))
            state.counters["percent_of_a_core"] = 100 * (*watched)[1] / (*watched)[0];
    }
}

/// Of the game's process alone: the sandbox stays in this one.
void clientMemory(benchmark::State& state)
{
    const sandbox::Sandbox servers(sandbox::PlayerKind::Veteran);
    for ([[maybe_unused]] const auto iteration : state) {
        if (const auto figures = launch(state, servers, "visits", 4)) {
            state.counters["peak_resident_mb"] = (*figures)[0];
            state.counters["heap_mb"] = (*figures)[1];
            state.counters[fmt::format("heap_{}_visits_on_mb", kMoreVisits)] = (*figures)[2];
            state.counters["peak_resident_at_end_mb"] = (*figures)[3];
        }
    }
}

void leftAlone(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("after_s")->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(startToLogin)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stillScreen, login, "login")->Apply(leftAlone);
BENCHMARK_CAPTURE(stillScreen, home, "home")->Apply(leftAlone);
BENCHMARK_CAPTURE(stillScreen, hidden, "hidden")->Apply(leftAlone);
BENCHMARK(clientMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace bench

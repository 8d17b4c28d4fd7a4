// What it costs, in time and in memory, to go from feature to feature.

#include "Benchmarks/Features.h"
#include "Benchmarks/Measure.h"
#include "Engine/app/Runtime.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/loader/QOR_DataCenter.h"
#include "Tests/Support/pilot/Pilot.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <bit>

namespace bench {
namespace {

// The same number for each visit, whether it is timed or only made to warm up or to fill memory.
constexpr int kFramesPerVisit = 20;
constexpr double kMegabyte = 1 << 20;

/// Gives the longest frame while the window eases in.
double stay(Pilot& player)
{
    double longest = 0;
    for (int frame = 0; frame < kFramesPerVisit; ++frame) {
        longest = std::max(longest, cpuMilliseconds([&] {
                               player.step();
                               player.runtime().draw();
                           }));
    }
    return longest;
}

void visitAll(Pilot& player, int leastVisits = 1)
{
    // The count is checked only between rounds, so a round is always finished: 200 visits with 30
    // open features become 210. At least one feature must be open for the count to advance.
    for (int visits = 0; visits < leastVisits;) {
        for (const FunctionType feature : features()) {
            enter(player, feature);
            stay(player);
            ++visits;
        }
    }
}

void secondOpening(benchmark::State& state)
{
    Pilot player(Start::Veteran, {.screen = kScreen});
    // An untimed first round, so that every opening measured below is a return to a feature
    // already visited.
    visitAll(player);

    std::map<FunctionType, Series> openings;
    Series easing;
    for ([[maybe_unused]] const auto iteration : state) {
        double slowest = 0;
        for (const FunctionType feature : features()) {
            const double opening = cpuMilliseconds([&] { enter(player, feature); });
            openings[feature].add(opening);
            slowest = std::max(slowest, opening);
            easing.add(stay(player));
        }
        // The iteration's time is that of its slowest feature, not the sum of the round.
        state.SetIterationTime(slowest / 1000);
    }
    for (const auto& [feature, series] : openings)
        state.counters[fmt::format("feature_{}_ms", int(feature))] = series.percentile(50);
    state.counters["longest_frame_after_ms"] = easing.percentile(100);
}

/// What the sandbox's record of requests takes of the heap, reckoned from a copy of it.
std::size_t requestRecordBytes(Pilot& player)
{
    std::vector<sandbox::Message> requests = player.sandbox().requests();
    // Reckons the vector's capacity as the next power of two, as if it had grown by doubling: 1000
    // requests count as 1024.
    std::size_t bytes = std::bit_ceil(requests.size()) * sizeof(sandbox::Message);
    for (sandbox::Message& request : requests) {
        if (!request.payload.empty())
            bytes += malloc_usable_size(request.payload.data()) + sizeof(std::size_t);
    }
    return bytes;
}

double heapMegabytes(Pilot& player)
{
    // Must come before mallinfo2(): the copy made for the reckoning is freed by then and does not
    // count as heap.
    const std::size_t record = requestRecordBytes(player);
    const auto heap = mallinfo2();
    // Adds the blocks mapped on their own to those in the arenas. The record is taken off because
    // it grows with the requests and would look like growth of the game.
    return double(heap.uordblks + heap.hblkhd - record) / kMegabyte;
}

void memory(benchmark::State& state)
{
    constexpr int kMoreVisits = 200;
    constexpr int kRounds = 4;
    Pilot player(Start::Veteran, {.screen = kScreen});
    for ([[maybe_unused]] const auto iteration : state) {
        visitAll(player);
        state.counters["peak_resident_mb"] = peakResidentMegabytes();
        state.counters["heap_mb"] = heapMegabytes(player);
        // Readings after 200, 400, 600 and 800 further visits, at the least, tell a heap that
        // levels off from one that keeps growing.
        for (int round = 1; round <= kRounds; ++round) {
            visitAll(player, kMoreVisits);
            state.counters[fmt::format("heap_{}_visits_on_mb", round * kMoreVisits)] = heapMegabytes(player);
        }
        state.counters["peak_resident_at_end_mb"] = peakResidentMegabytes();
    }
}

void loadingAllTables(benchmark::State& state)
{
    Pilot player(Start::Launch, {.screen = kScreen});
    for ([[maybe_unused]] const auto iteration : state)
        state.SetIterationTime(cpuMilliseconds([] { instance<QOR_DataCenter>().loadNativeData(); }) / 1000);
}

BENCHMARK(memory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(secondOpening)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(loadingAllTables)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench

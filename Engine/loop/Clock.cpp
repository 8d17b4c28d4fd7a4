/*
 * Reads time from either the system clock or a counter of microseconds, chosen by g_simulated on
 * each read. The simulate function sets the counter, advance moves it on, and nothing here
 * switches back to the system.
 */
#include "Engine/loop/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::clock {
namespace {

std::atomic<bool> g_simulated = false;
std::atomic<std::int64_t> g_microseconds = 0;
std::atomic<int> g_utcOffset = 0;

} // namespace

std::int64_t now()
{
    return nowMilliseconds() / 1000;
}

std::int64_t nowMilliseconds()
{
    using namespace std::chrono;
    if (g_simulated)
        return g_microseconds / 1000;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<std::tm> localTime(std::int64_t seconds)
{
    std::time_t time = seconds;
    // The offset is added and the sum read as UTC: 0 with an offset of 3600 gives 01:00. A sum
    // that overflows gives nothing.
    if (g_simulated && __builtin_add_overflow(time, g_utcOffset.load(), &time))
        return std::nullopt;
    std::tm fields{};
    if (!(g_simulated ? gmtime_r(&time, &fields) : localtime_r(&time, &fields)))
        return std::nullopt;
    return fields;
}

void simulate(std::int64_t seconds, int utcOffset)
{
    g_microseconds = seconds * 1'000'000;
    g_utcOffset = utcOffset;
    // Set last, so that a thread that sees the flag also sees the new time and offset.
    g_simulated = true;
}

void advance(float seconds)
{
    g_microseconds += std::llround(seconds * 1e6);
}

} // namespace engine::clock

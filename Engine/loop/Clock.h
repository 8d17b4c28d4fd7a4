#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

/// The wall clock and the time zone. Nothing else in the client asks the system for the time.
namespace engine::clock {

/// Seconds since the epoch. Safe from any thread.
std::int64_t now();
std::int64_t nowMilliseconds();

/// The calendar fields of a time in the local zone; nothing when it is out of range.
std::optional<std::tm> localTime(std::int64_t seconds);

/// Detaches the clock from the system: it starts at `seconds`, in a zone `utcOffset` seconds east of Greenwich,
/// and moves only with the frames.
void simulate(std::int64_t seconds, int utcOffset = 0);
/// For the frame loop.
void advance(float seconds);

} // namespace engine::clock

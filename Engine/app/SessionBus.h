#pragma once

#include <string>

namespace engine::sessionbus {

/// Where the environment names no session bus, the video's start connects to one through `dbus-launch`, which finds
/// the display's bus, or starts one, and waits for it to answer; the input method is reached through that bus. This
/// starts that same program at once, so that its wait overlaps the rest of the start. Does nothing where a bus is
/// named, or where there is no display to find one by.
void findEarly(const std::string& program = "dbus-launch");

/// Waits for what `findEarly` started, and names the bus that it found in the environment, for the video's start to
/// connect to. When it found none, the environment is left as it was, and the video's start looks again itself.
void useFound();

} // namespace engine::sessionbus

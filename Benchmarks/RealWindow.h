#pragma once

#include <span>
#include <string_view>

namespace bench {

/// As the first argument, makes the benchmark's executable the game, in a real window.
constexpr std::string_view kGameFlag = "--game";

/// Takes the arguments after `kGameFlag`. Prints what it measures, and gives the exit code.
int playInRealWindow(std::span<char* const> arguments);

} // namespace bench

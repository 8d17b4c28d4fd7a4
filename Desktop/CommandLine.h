#pragma once

#include "Desktop/Exit.h"
#include "Engine/base/Geometry.h"

#include <optional>
#include <span>
#include <string>

namespace desktop {

/// What the flags ask for, with the defaults filled in.
struct CommandLine {
    std::string settingsFile;
    /// Absolute.
    std::string userFolder;
    /// Without it the window is fitted to the desktop.
    std::optional<engine::Size> windowSize;
    bool verbose = false;
};

/// `arguments` starts with the program's name.
OrExit<CommandLine> parseCommandLine(std::span<const char* const> arguments);

} // namespace desktop

#pragma once

#include "Desktop/Exit.h"
#include "Engine/services/Host.h"

#include <string>

namespace desktop {

/// Reads the JSON file that names the servers and holds the keys. A failure never quotes a value.
OrExit<engine::LaunchSettings> readSettingsFile(const std::string& path);

} // namespace desktop

#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

namespace sandbox {

void reportError(std::string text);

/// Reports something that a correct client and correct tables never cause. It is printed, and it fails the journey.
template <class... Arguments>
void fail(fmt::format_string<Arguments...> format, Arguments&&... arguments)
{
    reportError(fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// The errors reported since the last call. Safe from any thread.
std::vector<std::string> takeErrors();

} // namespace sandbox

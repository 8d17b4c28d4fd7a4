#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

/// "Lv.12"
inline std::string levelCaption(int level)
{
    return fmt::format("Lv.{}", level);
}

/// "Lv.12 Oak Club"
inline std::string withLevel(int level, std::string_view name)
{
    return fmt::format("{} {}", levelCaption(level), name);
}

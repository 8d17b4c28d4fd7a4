#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The log, on standard error. Safe from any thread. An error line fails a test that does not expect it.
namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

/// Lines below this level are not printed. Warning by default.
void setLevel(Level level);

/// Sees every line of every level, in place of standard error. An empty sink restores standard error.
using Sink = std::function<void(Level, std::string_view line)>;
void setSink(Sink sink);

std::string_view levelName(Level level);

void write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args)
{
    write(Level::Error, format, fmt::make_format_args(args...));
}

} // namespace engine::log

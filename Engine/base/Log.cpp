/*
 * Writes each line, under one lock, to the sink if one is set, and otherwise to standard error
 * when its level is high enough.
 */
#include "Engine/base/Log.h"

#include "Engine/base/Immortal.h"

#include <cstdio>
#include <mutex>

namespace engine::log {
namespace {

struct State {
    // Recursive, since the sink runs with the lock held and may log from the same thread.
    std::recursive_mutex mutex;
    Level level = Level::Warning;
    Sink sink;
};

State& state()
{
    static Immortal<State> instance;
    return *instance;
}

} // namespace

void setLevel(Level level)
{
    const std::lock_guard lock(state().mutex);
    state().level = level;
}

void setSink(Sink sink)
{
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

std::string_view levelName(Level level)
{
    constexpr std::string_view kNames[] = {"debug", "info", "warning", "error"};
    // Indexed by the enum's value, so the names must keep the order of Level.
    return kNames[static_cast<int>(level)];
}

void write(Level level, fmt::string_view format, fmt::format_args args)
{
    const std::lock_guard lock(state().mutex);
    if (state().sink)
        state().sink(level, fmt::vformat(format, args));
    else if (level >= state().level)
        std::fputs(fmt::format("{}: {}\n", levelName(level), fmt::vformat(format, args)).c_str(), stderr);
}

} // namespace engine::log

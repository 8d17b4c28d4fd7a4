#include "Engine/layout/Score.h"

#include <algorithm>

namespace engine::layout {
namespace {

// Sixty frames of 1/60 s must end a timeline of a second, although their sum in floats falls just short of it.
constexpr float kTolerance = 1e-4f;

} // namespace

void Timeline::seek(float time)
{
    for (Track& track : tracks)
        track.seek(time);
}

void Timeline::seekVisibly(float time)
{
    for (Track& track : tracks)
        track.seekVisibly(time);
}

float Timeline::advanced(float time, float seconds) const
{
    time += seconds;
    if (loops && duration > 0)
        return std::fmod(time, duration);
    return time + kTolerance >= duration ? duration : time;
}

Timeline* Score::find(std::string_view name)
{
    const auto found = std::ranges::find(timelines, name, &Timeline::name);
    return found == timelines.end() ? nullptr : &*found;
}

} // namespace engine::layout

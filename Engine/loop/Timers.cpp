#include "Engine/loop/Timers.h"

#include "Engine/base/Immortal.h"
#include "Engine/base/Ref.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Sixty frames of 1/60 s must make a second, although their sum in floats falls just short of it.
constexpr float kTolerance = 1e-4f;

} // namespace

struct TimerOwner::Timer {
    TimerOwner* owner; // Null once stopped.
    std::string key;
    Timing timing;
    Callback callback;
    float untilDue;
    float sinceFired = 0;
};

TimerOwner::TimerOwner() = default;

TimerOwner::TimerOwner(const Ref* self) : m_self(self) {}

TimerOwner::~TimerOwner()
{
    stopAllTimers();
    stopActionTimer();
}

std::vector<std::shared_ptr<TimerOwner::Timer>>& TimerOwner::allTimers()
{
    static Immortal<std::vector<std::shared_ptr<Timer>>> timers;
    return *timers;
}

void TimerOwner::startTimer(std::string key, Timing timing, Callback callback)
{
    stopTimer(key);
    if (timing.count != 0)
        m_timers.push_back(launch(std::move(key), timing, std::move(callback)));
}

std::shared_ptr<TimerOwner::Timer> TimerOwner::launch(std::string key, Timing timing, Callback callback)
{
    return allTimers().emplace_back(
        std::make_shared<Timer>(Timer{this, std::move(key), timing, std::move(callback), timing.delay}));
}

void TimerOwner::startActionTimer(Callback callback)
{
    stopActionTimer();
    m_actionTimer = launch({}, Timing::everyFrame(), std::move(callback));
}

void TimerOwner::stopActionTimer()
{
    if (const auto timer = std::exchange(m_actionTimer, nullptr))
        timer->owner = nullptr;
}

void TimerOwner::stopTimer(const std::string& key)
{
    const auto found = std::ranges::find(m_timers, key, &Timer::key);
    if (found == m_timers.end())
        return;
    (*found)->owner = nullptr;
    m_timers.erase(found);
}

bool TimerOwner::hasTimer(const std::string& key) const
{
    return std::ranges::find(m_timers, key, &Timer::key) != m_timers.end();
}

void TimerOwner::stopAllTimers()
{
    for (const auto& timer : m_timers)
        timer->owner = nullptr;
    m_timers.clear();
}

void TimerOwner::fire(Timer& timer, float seconds)
{
    timer.sinceFired += seconds;
    timer.untilDue -= seconds;
    if (timer.untilDue > kTolerance)
        return;

    // Lateness is carried over so that a timer does not drift, but missed beats are not made up.
    timer.untilDue = std::max(0.0f, timer.untilDue + timer.timing.interval);
    if (timer.timing.count != Timing::kForever && --timer.timing.count == 0)
        stopTimer(timer.key);
    const RefPtr<const Ref> keep = m_self;
    timer.callback(std::exchange(timer.sinceFired, 0.0f));
}

void TimerOwner::advanceAll(float scaledSeconds, float realSeconds)
{
    auto& timers = allTimers();
    // By index and only up to here: callbacks append timers, which wait for the next frame.
    for (std::size_t i = 0, count = timers.size(); i < count; ++i) {
        Timer& timer = *timers[i];
        if (timer.owner && !timer.owner->m_paused)
            timer.owner->fire(timer, timer.timing.scaled ? scaledSeconds : realSeconds);
    }

    // The stopped ones go after the list is whole again: what their callbacks hold may start or stop timers.
    const auto stopped =
        std::ranges::stable_partition(timers, [](const auto& timer) { return timer->owner != nullptr; });
    const std::vector<std::shared_ptr<Timer>> dropped(stopped.begin(), stopped.end());
    timers.erase(stopped.begin(), stopped.end());
}

float TimerOwner::secondsToNextDue(float timeScale)
{
    float least = std::numeric_limits<float>::infinity();
    for (const auto& timer : allTimers()) {
        if (!timer->owner || timer->owner->m_paused || timer->timing.passive)
            continue;
        const float untilDue = std::max(0.0f, timer->untilDue - kTolerance);
        if (!timer->timing.scaled)
            least = std::min(least, untilDue);
        else if (timeScale > 0)
            least = std::min(least, untilDue / timeScale);
    }
    return least;
}

} // namespace engine

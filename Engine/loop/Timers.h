#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// When a timer fires: `Timing::everyFrame()`, `Timing::every(1).firstAfter(0).times(3)`, `Timing::after(0.5f)`.
struct Timing {
    static constexpr int kForever = -1;

    float interval = 0;
    float delay = 0;
    int count = kForever;
    bool scaled = true;
    bool passive = false;

    static constexpr Timing everyFrame() { return {}; }
    /// An interval shorter than a frame fires once per frame.
    static constexpr Timing every(float seconds) { return {seconds, seconds}; }
    static constexpr Timing after(float seconds) { return {seconds, seconds, 1}; }

    constexpr Timing firstAfter(float seconds) const { return {interval, seconds, count, scaled, passive}; }
    constexpr Timing times(int total) const { return {interval, delay, total, scaled, passive}; }
    /// Counts real time, whatever the loop's time scale.
    constexpr Timing unscaled() const { return {interval, delay, count, false, passive}; }
    /// Fires in the frames that come for other reasons, but asks for none: the loop may sleep past it. For a
    /// watch on what changes only in a frame anyway, such as by input, a reply or another timer.
    constexpr Timing passively() const { return {interval, delay, count, scaled, true}; }
};

class Node;
class Ref;

/// Base of anything that runs timers; they end with it. Every node is one. A timer first fires in a frame after
/// the one that started it, and starting the same method or key again replaces it.
class TimerOwner {
public:
    /// Gets the seconds since it last fired or was started.
    using Callback = std::function<void(float seconds)>;

    /// Runs a method of this object, which takes the elapsed seconds or nothing.
    template <class T, class... Seconds>
    void startTimer(void (T::*method)(Seconds...), Timing timing = Timing::everyFrame())
    {
        startTimer(keyOf(method), timing, [self = static_cast<T*>(this), method]([[maybe_unused]] float seconds) {
            (self->*method)(Seconds(seconds)...);
        });
    }
    template <class T, class... Seconds>
    void stopTimer(void (T::*method)(Seconds...))
    {
        stopTimer(keyOf(method));
    }
    template <class T, class... Seconds>
    bool hasTimer(void (T::*method)(Seconds...)) const
    {
        return hasTimer(keyOf(method));
    }

    void startTimer(std::string key, Timing timing, Callback callback);
    void stopTimer(const std::string& key);
    bool hasTimer(const std::string& key) const;
    void stopAllTimers();

    void pauseTimers() { m_paused = true; }
    void resumeTimers() { m_paused = false; }

    /// Fires every due timer of every owner, in the order in which they were started. For the frame loop.
    static void advanceAll(float scaledSeconds, float realSeconds);
    /// The real seconds until the next timer that asks for a frame is due, at the given time scale; 0 when one is
    /// due in the next frame, infinity when none is waiting.
    static float secondsToNextDue(float timeScale);

    TimerOwner(const TimerOwner&) = delete;
    TimerOwner& operator=(const TimerOwner&) = delete;

protected:
    TimerOwner();
    /// A counted owner names itself, and is then kept alive while one of its timers fires.
    explicit TimerOwner(const Ref* self);
    ~TimerOwner();

private:
    friend class Node;
    struct Timer;

    template <class Method>
    static std::string keyOf(Method method)
    {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }

    static std::vector<std::shared_ptr<Timer>>& allTimers();
    std::shared_ptr<Timer> launch(std::string key, Timing timing, Callback callback);
    void fire(Timer& timer, float seconds);

    // A node's actions ride on a timer of their own, which `stopAllTimers` leaves alone.
    void startActionTimer(Callback callback);
    void stopActionTimer();

    std::shared_ptr<Timer> m_actionTimer;
    std::vector<std::shared_ptr<Timer>> m_timers;
    const Ref* m_self = nullptr;
    bool m_paused = false;
};

} // namespace engine

/*
 * Holds the frame loop's settings and a locked mailbox through which other threads hand it work.
 * Each advance moves the clock, then runs posted work, timers and scenes in that order, and drains
 * the autorelease pool after each stage. Posting stores the work before it calls wake, so that a
 * loop that wakes finds it.
 */
#include "Engine/loop/Loop.h"

#include "Engine/base/Immortal.h"
#include "Engine/loop/Clock.h"
#include "Engine/loop/Timers.h"
#include "Engine/loop/Wake.h"
#include "Engine/scene/Scenes.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace engine::loop {
namespace {

struct Pace {
    float timeScale = 1;
    float frameTime = 0;
    int framesPerSecond = 60;
    bool running = true;
    bool quitting = false;
} g_pace;

class Mailbox {
public:
    void add(std::function<void()> work)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_work.push_back(std::move(work));
        }
        // Notified after the lock is released, so that the woken thread need not wait for it.
        m_posted.notify_one();
    }

    bool waitUntil(std::chrono::steady_clock::time_point deadline)
    {
        std::unique_lock lock(m_mutex);
        // The condition returns at once when work is already there and ignores spurious wake-ups.
        // The work stays in the mailbox.
        return m_posted.wait_until(lock, deadline, [this] { return !m_work.empty(); });
    }

    std::vector<std::function<void()>> takeAll()
    {
        const std::lock_guard lock(m_mutex);
        // Swapped out under the lock but run by the caller without it, so that work may post more
        // work without a deadlock. What it posts waits for the next frame.
        return std::exchange(m_work, {});
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::vector<std::function<void()>> m_work;
};

Mailbox& mailbox()
{
    static Immortal<Mailbox> instance;
    return *instance;
}

} // namespace

void post(std::function<void()> work)
{
    mailbox().add(std::move(work));
    wake();
}

bool waitForPost(std::chrono::steady_clock::time_point deadline)
{
    return mailbox().waitUntil(deadline);
}

void setTimeScale(float scale)
{
    g_pace.timeScale = scale;
}

float timeScale()
{
    return g_pace.timeScale;
}

float unscaledFrameTime()
{
    return g_pace.frameTime;
}

void setFramesPerSecond(int rate)
{
    g_pace.framesPerSecond = std::max(1, rate);
}

int framesPerSecond()
{
    return g_pace.framesPerSecond;
}

void stop()
{
    g_pace.running = false;
}

void restart()
{
    g_pace.running = true;
}

bool isRunning()
{
    return g_pace.running;
}

void quit()
{
    g_pace.quitting = true;
}

bool isQuitting()
{
    return g_pace.quitting;
}

void advance(float seconds)
{
    clock::advance(seconds);
    Ref::drainAutoreleasePool();
    // Set before any callback of this frame runs, so that they all read the present length.
    g_pace.frameTime = seconds;

    for (const auto& work : mailbox().takeAll())
        work();
    Ref::drainAutoreleasePool();

    // At a time scale of 0.5, a frame of 0.02 s gives scaled timers 0.01 s and unscaled ones 0.02
    // s.
    TimerOwner::advanceAll(seconds * g_pace.timeScale, seconds);
    Ref::drainAutoreleasePool();

    scenes::advance(seconds);
    Ref::drainAutoreleasePool();
}

void shutDown()
{
    scenes::clear();
    // After the scenes, so that work posted while they end is dropped too, without being run.
    mailbox().takeAll();
    Ref::drainAutoreleasePool();
    g_pace = {};
}

} // namespace engine::loop

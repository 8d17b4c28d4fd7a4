/*
 * Runs the real loop on a clock that moves only when told to, so that 40 seconds pass without
 * waiting. TestClock jumps to whatever time the loop waits for and ends the run, while Frames
 * records the length of each frame as a timer hears it. The test then compares the sum of these
 * lengths with the clock.
 */
#include "Engine/app/Runtime.h"

#include "Engine/loop/Timers.h"
#include "Tests/Support/stage/Stage.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace engine;

namespace {

using Seconds = std::chrono::duration<double>;

/// Moves when the loop waits, and when a frame is told to take long.
class TestClock final : public Runtime::LoopClock {
public:
    explicit TestClock(double seconds) : m_end(m_start + lasting(seconds)) {}

    double seconds() const { return Seconds(m_now - m_start).count(); }
    void stall(double seconds) { m_now += lasting(seconds); }

    TimePoint now() override { return m_now; }
    // Jumps straight to the due time and returns false, as if no event had come.
    bool waitForEvent(TimePoint due) override { return sleepUntil(due), false; }
    // A due time already past must not turn the clock back.
    void sleepUntil(TimePoint due) override { m_now = std::max(m_now, due); }
    bool hasEnded() const override { return m_now >= m_end; }

private:
    static std::chrono::steady_clock::duration lasting(double seconds)
    {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(seconds));
    }

    // Must stay declared ahead of m_now and m_end, which are both initialised from it.
    const TimePoint m_start = std::chrono::steady_clock::now();
    TimePoint m_now = m_start;
    const TimePoint m_end;
};

/// Hears the length of every frame, as the game's timers do, and asks for none.
class Frames : public TimerOwner {
public:
    explicit Frames(std::function<void()> eachFrame) : m_eachFrame(std::move(eachFrame))
    {
        startTimer(&Frames::hear, Timing::everyFrame().unscaled().passively());
    }

    std::vector<float> lengths;

private:
    void hear(float seconds)
    {
        lengths.push_back(seconds);
        m_eachFrame();
    }

    std::function<void()> m_eachFrame;
};

TEST(Runtime, TheGamesTimeKeepsTheClocksThroughLongWaitsAndAStallCountsForAQuarterSecond)
{
    Stage stage;
    stage.scene();
    TestClock clock(40);
    bool stalled = false;
    double lastFrame = 0;
    Frames frames([&] {
        lastFrame = clock.seconds();
        // The exchange lets this happen once: the first frame after 20 seconds takes 3 seconds.
        if (lastFrame > 20 && !std::exchange(stalled, true))
            clock.stall(3);
    });
    stage.runtime().run(clock);

    // Frames about a second apart count in full, though they are longer than a quarter second: a
    // wait that the loop chose is no stall.
    const auto longest = std::ranges::max(frames.lengths);
    EXPECT_GT(longest, 0.9f);
    EXPECT_LT(longest, 1.3f);
    const double played = std::accumulate(frames.lengths.begin(), frames.lengths.end(), 0.0);
    // The 3 stalled seconds count as 0.25, so a last frame at 39 seconds would give 36.25 played.
    EXPECT_NEAR(played, lastFrame - 3 + 0.25, 0.01);
}

} // namespace

#pragma once

#include <chrono>
#include <functional>

/// The main thread's frame loop, as the game sees it.
namespace engine::loop {

/// Runs `work` on the main thread early in the next frame. Safe from any thread.
void post(std::function<void()> work);
/// Waits until work has been posted, true, or until the deadline, false.
bool waitForPost(std::chrono::steady_clock::time_point deadline);

/// The speed of timers, actions and timelines; 1 is real time.
void setTimeScale(float scale);
float timeScale();
/// The length of the current frame in seconds, whatever the time scale.
float unscaledFrameTime();

void setFramesPerSecond(int rate);
int framesPerSecond();

/// While the loop is stopped nothing is drawn. Time, timers, actions and scene changes go on, so that the link and the
/// countdowns keep the wall clock's pace while nobody can see the window.
void stop();
void restart();
bool isRunning();

/// Asks the application to end after this frame.
void quit();
bool isQuitting();

/// One frame between input and drawing: posted work, timers and actions, then the pending scene change.
void advance(float seconds);
/// Drops the scenes and all posted work, and puts the settings above back to their defaults.
void shutDown();

} // namespace engine::loop

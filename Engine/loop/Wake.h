#pragma once

#include <functional>

/// How other threads end the frame loop's wait for its next frame.
namespace engine::loop {

/// Ends the frame loop's wait, as posted work does, with nothing to run: for news that a timer of the loop collects.
/// Safe from any thread.
void wake();
/// What `wake` calls, on the thread that wakes, to end the frame loop's wait; nothing by default. Once this has
/// replaced it, the old one is not running and will not be called again.
void setWaker(std::function<void()> waker);

} // namespace engine::loop

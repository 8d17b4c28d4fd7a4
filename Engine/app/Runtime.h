#pragma once

#include "Engine/app/Application.h"
#include "Engine/base/Geometry.h"
#include "Engine/gfx/Canvas.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {

class Bitmap;
class Window;

/// The window's size in pixels at start; the application chooses its design size by it.
Size frameSize();

/// The running engine: the window, the services and the frame loop. There is one at a time.
class Runtime {
public:
    struct Options {
        std::string title;
        /// By default a portrait window that fits the desktop.
        std::optional<Size> windowSize;
        /// No screen and no sound card: draws in software, into memory.
        bool headless = false;
        std::string packageFolder;
        std::string writableFolder;
        /// The largest pictures of the first screen, PNGs, decoded in a child process while the window opens; those
        /// that the start hook does not use are dropped after it.
        std::vector<std::string> firstPictures;
    };

    /// Null, with a sentence for the user in `problem`, when there is no display or no font.
    static std::unique_ptr<Runtime> open(const Options& options, std::string& problem);
    ~Runtime();

    /// Runs the application's start hook. The application must outlive the runtime.
    bool start(Application& application);
    /// Where the frame loop reads the time and how it waits between frames.
    class LoopClock {
    public:
        using TimePoint = std::chrono::steady_clock::time_point;

        virtual ~LoopClock() = default;
        virtual TimePoint now() = 0;
        /// Until input comes or `loop::wake` is called: true; or until `due`: false.
        virtual bool waitForEvent(TimePoint due) = 0;
        virtual void sleepUntil(TimePoint due) = 0;
        /// Whether the loop should end here, as when it is told to quit.
        virtual bool hasEnded() const { return false; }
    };

    /// Runs frames in real time until the window is closed or the loop is told to quit.
    void run();
    /// The same on the given clock, which a test may move as it likes.
    void run(LoopClock& clock);

    /// One frame of the given length, without drawing.
    void step(float seconds);
    /// Draws the scene, unless it looks as it did last time; false when nothing was drawn.
    bool draw();
    /// Whether the scene may look otherwise than the window shows it: false while no node has changed since the last
    /// frame that was drawn, and the window has kept its pixels.
    bool sceneMayHaveChanged() const;
    /// What the scene draws now, as the window would take it.
    DrawList walk();
    /// Draws the scene and gives its pixels, without the bars around it.
    Bitmap capture();
    /// Draws the scene and saves it as a PNG file.
    bool saveScreenshot(const std::string& path);

    /// As when the window is minimised or hidden, and shown again: the application hears of it, and while the window
    /// is away the loop draws nothing, though its time and timers run.
    void setInBackground(bool inBackground);

private:
    explicit Runtime(std::unique_ptr<Window> window);

    void handle(const SDL_Event& event);

    std::unique_ptr<Window> m_window;
    Application* m_application = nullptr;
    bool m_inBackground = false;
    /// The count of the scene's changes when it was last walked to be drawn.
    std::optional<std::uint64_t> m_walkedChanges;
    std::chrono::steady_clock::time_point m_lastWalk;
    LoopClock* m_clock;
    /// The sound device opens once the first screen is up: the window need not wait for the mixer.
    bool m_soundWaits = false;
};

} // namespace engine

#pragma once

#include "Engine/app/Runtime.h"
#include "Engine/gfx/Renderer.h"

#include <SDL_events.h>

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

class KeyboardReceiver;

/// The desktop window, or a bitmap in its place: it shows the scene and hands on the mouse and the keyboard.
class Window {
public:
    /// Null, with a sentence for the user in `problem`, when there is no display.
    static std::unique_ptr<Window> open(const Runtime::Options& options, std::string& problem);

    Renderer& renderer() { return *m_renderer; }
    Viewport viewport() const;

    /// Acts on an event of the window, the mouse or the keyboard.
    void handle(const SDL_Event& event);
    /// Once a frame: acts on the keys that waited long enough for the input method, `now` in SDL's ticks.
    void handOnHeldKeys(std::uint32_t now);
    /// Turns text input on and off, and moves the input method's candidates, as the keyboard changes hands.
    void followKeyboard();

private:
    struct Close {
        void operator()(SDL_Window* window) const;
    };

    bool openOnDesktop(const Runtime::Options& options, std::string& problem);
    float pixelsPerUnit() const;
    Vec2 toPoints(int x, int y) const;
    void compose(std::string_view text);
    void releaseHeldKeys();

    std::unique_ptr<SDL_Window, Close> m_window;
    Bitmap m_memory;
    std::optional<Renderer> m_renderer;
    bool m_fingerDown = false;
    std::optional<PixelRect> m_inputArea;
    const KeyboardReceiver* m_receiver = nullptr;
    /// The input method's unfinished text, as it last showed it.
    std::string m_composition;
    /// Unfinished text that has been typed already, which the input method may yet commit.
    std::string m_lateCommit;
    std::vector<SDL_Event> m_heldKeys;
    bool m_followsHeldKey = false;
};

} // namespace engine

#include "Engine/app/Window.h"

#include "Engine/scene/Scenes.h"
#include "Engine/ui/Keyboard.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

namespace engine {
namespace {

constexpr Size kTallScreen{640, 1136};
constexpr Size kShortScreen{640, 960};
constexpr Size kSmallestWindow{160, 240};
/// Leaves room for the title bar.
constexpr float kUsableDesktop = 0.93f;
/// How long a key that the input method let through waits for the text that the method commits on it.
constexpr std::uint32_t kInputMethodMilliseconds = 100;

Size sizeForDesktop()
{
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return kShortScreen;
    const float room = desktop.h * kUsableDesktop;
    if (room >= kTallScreen.height)
        return kTallScreen * (std::floor(2 * room / kTallScreen.height) / 2);
    return kShortScreen * std::min(1.f, room / kShortScreen.height);
}

/// Without a graphics card OpenGL is imitated on the processor, at many times the cost of SDL's own software drawing.
void avoidImitatedGraphicsCard()
{
    const auto exists = [](const char* device) {
        std::error_code error;
        return std::filesystem::exists(device, error);
    };
    // Under Wayland SDL has no other way to the window.
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11" || exists("/dev/dri") || exists("/dev/nvidiactl"))
        return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

void pressKey(const SDL_Keysym& pressed)
{
    using keyboard::Key;
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},   {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},       {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Return},       {SDLK_KP_ENTER, Key::Return}, {SDLK_ESCAPE, Key::Escape}};
    for (const auto& [code, key] : kKeys) {
        if (code == pressed.sym)
            keyboard::press(key);
    }

    const bool isPaste = (pressed.sym == SDLK_v && (pressed.mod & (KMOD_CTRL | KMOD_GUI))) ||
                         (pressed.sym == SDLK_INSERT && (pressed.mod & KMOD_SHIFT));
    if (isPaste && keyboard::isActive()) {
        if (const SdlText text{SDL_GetClipboardText(), SDL_free})
            keyboard::type(text.get());
    }
}

/// Shift and the like type nothing, so they need not wait for the input method.
bool isModifier(SDL_Keycode code)
{
    static constexpr SDL_Keycode kModifiers[] = {SDLK_LSHIFT, SDLK_RSHIFT,   SDLK_LCTRL,       SDLK_RCTRL,
                                                 SDLK_LALT,   SDLK_RALT,     SDLK_LGUI,        SDLK_RGUI,
                                                 SDLK_MODE,   SDLK_CAPSLOCK, SDLK_NUMLOCKCLEAR};
    return std::ranges::find(kModifiers, code) != std::end(kModifiers);
}

} // namespace

void Window::Close::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::open(const Runtime::Options& options, std::string& problem)
{
    auto window = std::make_unique<Window>();
    SDL_Renderer* renderer = nullptr;
    if (options.headless) {
        const Size size = options.windowSize.value_or(kTallScreen);
        window->m_memory = Bitmap(int(size.width), int(size.height));
        renderer = SDL_CreateSoftwareRenderer(window->m_memory.surface());
    } else if (window->openOnDesktop(options, problem)) {
        // SDL tries the graphics card first and software last.
        renderer = SDL_CreateRenderer(window->m_window.get(), -1, SDL_RENDERER_PRESENTVSYNC);
    } else {
        return nullptr;
    }
    if (!renderer) {
        problem = std::string("Cannot draw (") + SDL_GetError() + "); try a smaller window.";
        return nullptr;
    }
    window->m_renderer.emplace(renderer, options.headless ? window->m_memory.surface() : nullptr);
    return window;
}

bool Window::openOnDesktop(const Runtime::Options& options, std::string& problem)
{
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Left to itself SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        problem = "There is no display; start the game from a desktop session, or set DISPLAY.";
        return false;
    }
    avoidImitatedGraphicsCard();
    const Size size = options.windowSize.value_or(sizeForDesktop());
    m_window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    int(size.width), int(size.height),
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!m_window) {
        problem = std::string("Cannot open a window (") + SDL_GetError() + "); try a smaller one.";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(m_window.get(), int(kSmallestWindow.width), int(kSmallestWindow.height));
    SDL_StopTextInput();
    return true;
}

Viewport Window::viewport() const
{
    return Viewport::fit(screenSize(), m_renderer->outputSize());
}

float Window::pixelsPerUnit() const
{
    // On a dense display the pointer moves in larger units than the pixels.
    int width = 0;
    if (m_window)
        SDL_GetWindowSize(m_window.get(), &width, nullptr);
    return width > 0 ? m_renderer->outputSize().width / width : 1;
}

Vec2 Window::toPoints(int x, int y) const
{
    return viewport().toPoints(Vec2(x + 0.5f, y + 0.5f) * pixelsPerUnit());
}

void Window::followKeyboard()
{
    const KeyboardReceiver* receiver = keyboard::receiver();
    const auto area = receiver ? std::optional(viewport().snap(keyboard::inputArea())) : std::nullopt;
    const bool handedOver = std::exchange(m_receiver, receiver) != receiver;
    if (std::exchange(m_inputArea, area) == area && !handedOver)
        return;
    // The one who lost the keyboard has the unfinished text already. Stopped or reset, the input method commits
    // it once more when it is next started, and that copy is dropped.
    const bool wasComposing = handedOver && !m_composition.empty();
    if (wasComposing)
        m_lateCommit = std::exchange(m_composition, {});
    if (!m_window)
        return;
    if (!area) {
        SDL_StopTextInput();
        return;
    }
    const auto units = [scale = pixelsPerUnit()](int pixels) { return int(pixels / scale); };
    const SDL_Rect rect{units(area->x), units(area->y), units(area->width), units(area->height)};
    SDL_SetTextInputRect(&rect);
    if (wasComposing && SDL_IsTextInputActive())
        SDL_StopTextInput();
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
}

void Window::handOnHeldKeys(std::uint32_t now)
{
    // A method that lets a key through and commits nothing has had its time.
    if (!m_heldKeys.empty() && now - m_heldKeys.front().common.timestamp >= kInputMethodMilliseconds)
        releaseHeldKeys();
}

void Window::releaseHeldKeys()
{
    for (const SDL_Event& event : std::exchange(m_heldKeys, {})) {
        if (event.type == SDL_KEYDOWN)
            pressKey(event.key.keysym);
        else
            keyboard::type(event.text.text);
    }
}

void Window::compose(std::string_view text)
{
    m_composition = text;
    if (!text.empty())
        m_lateCommit.clear();
    keyboard::compose(text);
}

void Window::handle(const SDL_Event& event)
{
    // SDL hands on a key that the input method lets through before the text that the method commits on that key,
    // so such a key, and the text it types, wait for that text.
    const bool followsHeldKey = std::exchange(m_followsHeldKey, false);
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
        const Vec2 position = toPoints(event.button.x, event.button.y);
        if (event.button.button == SDL_BUTTON_LEFT && Rect{{}, screenSize()}.contains(position)) {
            m_fingerDown = true;
            touches::begin(position);
        }
        break;
    }
    case SDL_MOUSEMOTION:
        if (m_fingerDown)
            touches::move(toPoints(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && std::exchange(m_fingerDown, false))
            touches::end(toPoints(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        touches::wheel(toPoints(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY - event.wheel.preciseX);
        break;
    case SDL_KEYDOWN:
        // Keys pressed while text input is off never reach the input method, which still owes its commit.
        if (m_inputArea)
            m_lateCommit.clear();
        if ((m_composition.empty() && m_heldKeys.empty()) || isModifier(event.key.keysym.sym)) {
            pressKey(event.key.keysym);
        } else {
            m_heldKeys.push_back(event);
            m_followsHeldKey = true;
        }
        break;
    case SDL_TEXTINPUT:
        if (followsHeldKey) {
            m_heldKeys.push_back(event);
        } else if (!m_inputArea || std::exchange(m_lateCommit, {}) != event.text.text) {
            keyboard::type(event.text.text);
            releaseHeldKeys();
        }
        break;
    case SDL_TEXTEDITING: compose(event.edit.text); break;
    case SDL_TEXTEDITING_EXT: compose(SdlText(event.editExt.text, SDL_free).get()); break;
    case SDL_WINDOWEVENT:
        m_renderer->invalidate();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && std::exchange(m_fingerDown, false))
            touches::cancel();
        break;
    case SDL_RENDER_DEVICE_RESET:
    case SDL_APP_LOWMEMORY: m_renderer->dropTextures(); break;
    }
}

} // namespace engine

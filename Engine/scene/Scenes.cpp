/*
 * Runs the scene stack and draws the fade between two scenes. Calls such as `push` and `pop` only
 * edit the wanted list and the requested fade. `advance` then compares the top of that list with
 * the running scene and makes the switch, so a push and a pop within one frame cancel out. During
 * a fade both scenes are held: the old one is off stage, and the new one is already running.
 */
#include "Engine/scene/Scenes.h"

#include "Engine/base/Immortal.h"
#include "Engine/gfx/Canvas.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

Size g_screenSize{640, 960};

// `scenes` is what was asked for and `running` what is on stage; they may differ until `advance`.
// A set `outgoing` is what marks a transition.
struct Stack {
    std::vector<RefPtr<Scene>> scenes; // As it will be at the end of the frame.
    TileFade requested;
    RefPtr<Scene> running;
    RefPtr<Scene> outgoing; // Off stage, but drawn during the first half of a transition.
    float duration = 0;
    float elapsed = 0;
};

Stack& stack()
{
    static Immortal<Stack> instance;
    return *instance;
}

void finishTransition()
{
    Node::markChanged();
    // Cleared before the hooks run, so that they find `isInTransition` false.
    stack().outgoing = nullptr;
    stack().running->finishTransition();
}

void leaveRunningScene()
{
    Stack& s = stack();
    touches::cancel();
    if (!s.running)
        return;
    s.running->exitStage();
    // A scene that is still in the list is only covered and keeps its timers and actions for its
    // return. One that has gone from it is stopped for good.
    if (std::find(s.scenes.begin(), s.scenes.end(), s.running) == s.scenes.end())
        s.running->stopEverything();
}

void showTopScene()
{
    Stack& s = stack();
    const RefPtr<Scene> next = s.scenes.back();
    // Taken out as it is read, so that a fade serves one switch only.
    s.duration = std::exchange(s.requested, {}).seconds;
    s.elapsed = 0;
    leaveRunningScene();
    // The first scene has nothing to replace, so `outgoing` is null and it starts without a fade,
    // whatever the duration.
    s.outgoing = std::exchange(s.running, next);
    Node::markChanged();
    if (s.duration <= 0)
        s.outgoing = nullptr;
    // What the old scene held goes before the new one starts, so that its destructors cannot undo the new one's work.
    Ref::drainAutoreleasePool();
    next->enterStage();
    if (!s.outgoing)
        finishTransition();
}

/// `sweep` runs from 0 to 1 as the tiles close in, or as they open again.
void drawTiles(Canvas& canvas, float sweep, bool closing)
{
    constexpr float kTile = 64;
    constexpr float kFront = 0.4f; // The part of the diagonal that is in mid-fade at any time.
    constexpr Color kNight = Color::hex(0x0f1428);

    const Size screen = screenSize();
    canvas.enter({}, color::White, std::numeric_limits<int>::max());
    for (float y = 0; y < screen.height; y += kTile) {
        for (float x = 0; x < screen.width; x += kTile) {
            const float along = (x + y) / (screen.width + screen.height);
            // The front travels 1.4 diagonals, so the last corner is also fully covered at sweep
            // 1. On a 640 x 960 screen the tile at (320, 320) has `along` 0.4; at sweep 0.5
            // `reached` is (0.7 - 0.4) / 0.4 = 0.75, an alpha of 191 when closing and 63 when
            // opening.
            const float reached = std::clamp((sweep * (1 + kFront) - along) / kFront, 0.0f, 1.0f);
            const float cover = closing ? reached : 1 - reached;
            canvas.fill({{x, y}, {kTile, kTile}}, kNight.withAlpha(std::uint8_t(cover * 255)));
        }
    }
}

} // namespace

Size screenSize()
{
    return g_screenSize;
}

void setScreenSize(Size size)
{
    if (g_screenSize != size)
        Node::markChanged();
    g_screenSize = size;
}

namespace scenes {

Scene* running()
{
    return stack().running;
}

bool isInTransition()
{
    return stack().outgoing != nullptr;
}

void replace(RefPtr<Scene> scene, TileFade transition)
{
    if (scene && !stack().scenes.empty()) {
        // Keeps the old scene until the pool is drained, as the caller may be one of its own
        // methods.
        stack().scenes.back()->autorelease();
        stack().scenes.pop_back();
    }
    push(std::move(scene), transition);
}

void push(RefPtr<Scene> scene, TileFade transition)
{
    if (!scene)
        return;
    stack().scenes.push_back(std::move(scene));
    stack().requested = transition;
}

void pop(TileFade transition)
{
    // Keeping one scene means that `showTopScene` has a top to show.
    if (stack().scenes.size() < 2)
        return;
    stack().scenes.back()->autorelease();
    stack().scenes.pop_back();
    stack().requested = transition;
}

void popToRoot()
{
    while (stack().scenes.size() > 1)
        pop();
}

void advance(float seconds)
{
    Stack& s = stack();
    if (!s.scenes.empty() && s.scenes.back() != s.running)
        showTopScene();
    else if (s.outgoing && (s.elapsed += seconds) >= s.duration)
        finishTransition();
    else if (s.outgoing)
        Node::markChanged();
}

void render(Canvas& canvas)
{
    const Stack& s = stack();
    if (!s.outgoing) {
        if (s.running)
            s.running->render(canvas);
        return;
    }
    // The duration is above 0 whenever `outgoing` is set. With 2 seconds, 0.5 elapsed gives 0.5,
    // halfway through closing; 1.5 gives 1.5, halfway through opening.
    const float halves = 2 * s.elapsed / s.duration;
    const bool closing = halves < 1;
    (closing ? s.outgoing : s.running)->render(canvas);

    const Canvas::State outer = canvas.state();
    drawTiles(canvas, closing ? halves : halves - 1, closing);
    canvas.restore(outer);
}

void clear()
{
    Node::markChanged();
    // Emptied first, so that `leaveRunningScene` finds the running scene gone from the list and
    // stops it.
    stack().scenes.clear();
    leaveRunningScene();
    // The old contents are destroyed only after the stack is empty, so destructors that ask for
    // the running scene get null.
    std::exchange(stack(), {});
}

} // namespace scenes
} // namespace engine

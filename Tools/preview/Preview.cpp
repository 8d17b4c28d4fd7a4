/*
 * Renders a layout without a visible window and saves the picture. It takes two passes, each with
 * a Runtime of its own: chooseView shows the layout once to measure it, and render shows it again
 * in a window of the chosen size. The first engine is gone before the second opens, because
 * chooseView's Showing ends with that call.
 */
#include "Tools/preview/Preview.h"

#include "Engine/app/Runtime.h"
#include "Engine/base/Log.h"
#include "Engine/layout/Layout.h"
#include "Engine/scene/Scenes.h"
#include "Engine/services/Files.h"

#include <algorithm>

using namespace engine;

namespace preview {
namespace {

constexpr float kFrameTime = 1.0f / 60;
constexpr float kMargin = 24;
constexpr float kReach = 2000;
constexpr Color kBackdrop = Color::hex(0x141a36);

/// A headless engine with the layout on stage, for as long as this lives.
struct Showing {
    // Declared before the root, so it is destroyed after it.
    std::unique_ptr<Runtime> runtime;
    RefPtr<Node> root;
};

/// Shows the `view` of the layout's screen in a window of that size. The root is null after a failure.
Showing show(const std::string& layout, const Rect& view, const Options& options)
{
    std::string problem;
    Showing showing{Runtime::open(
        {.windowSize = view.size, .headless = true, .packageFolder = files::executableFolder() + "assets/"}, problem)};
    if (!showing.runtime) {
        log::error("{}", problem);
        return showing;
    }
    // The layout is read against the options' screen, whatever the size of the window, so both
    // passes lay it out alike.
    setScreenSize(options.screen);
    showing.root = readLayout(layout).root;
    setScreenSize(view.size);

    const auto scene = make<Scene>();
    scene->emplaceChild<ColorLayer>(kBackdrop);
    Node* holder = scene->emplaceChild<Node>();
    // Moves the lower left corner of the view to that of the window: an origin of -24 shifts the
    // layout by 24.
    holder->setPosition(-view.origin);
    holder->addChild(showing.root);
    scenes::replace(scene);
    // A step of no time comes first, so 0 seconds still gives one step. The default half second
    // adds 30 frames.
    showing.runtime->step(0);
    for (long frames = std::lround(options.seconds / kFrameTime); frames > 0; --frames)
        showing.runtime->step(kFrameTime);
    return showing;
}

Rect enclosing(const Rect& a, const Rect& b)
{
    const Vec2 origin{std::min(a.left(), b.left()), std::min(a.bottom(), b.bottom())};
    return {origin, {std::max(a.right(), b.right()) - origin.x, std::max(a.top(), b.top()) - origin.y}};
}

// Hidden children are left out with all below them. A node that clips counts with its own bounds,
// since nothing shows beyond them.
Rect coveredArea(const Node& node)
{
    Rect area = node.worldBounds();
    for (const auto& child : node.children()) {
        if (child->isVisible() && !node.clipsChildren())
            area = enclosing(area, coveredArea(*child));
    }
    return area;
}

std::optional<Rect> chooseView(const std::string& layout, const Options& options)
{
    const Rect screen{{}, options.screen};
    const Showing showing = show(layout, screen, options);
    if (!showing.root)
        return std::nullopt;
    if (showing.root->size() == options.screen)
        return screen;

    // Caps the area at 4000 a side, so a far-off node cannot demand a giant picture. With the
    // margins a side is 4048 at most.
    const Rect area = coveredArea(*showing.root).intersection({{-kReach, -kReach}, {2 * kReach, 2 * kReach}});
    return Rect{{std::floor(area.left() - kMargin), std::floor(area.bottom() - kMargin)},
                {std::ceil(area.size.width + 2 * kMargin), std::ceil(area.size.height + 2 * kMargin)}};
}

} // namespace

bool render(const std::string& layout, const std::string& picturePath, const Options& options)
{
    const auto view = chooseView(layout, options);
    if (!view)
        return false;
    const Showing showing = show(layout, *view, options);
    // The root is null if the engine did not open, so testing it guards the runtime too.
    if (showing.root && showing.runtime->saveScreenshot(picturePath))
        return true;
    log::error("cannot save {}", picturePath);
    return false;
}

} // namespace preview

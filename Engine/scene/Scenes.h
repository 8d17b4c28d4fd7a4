#pragma once

#include "Engine/scene/Layer.h"

namespace engine {

/// The design size: the screen in points, shown whole in any window. 640 x 960 until it is set.
Size screenSize();
void setScreenSize(Size size);

/// The root of what is on stage.
class Scene : public Layer {};

/// Dark tiles sweep over the old scene from bottom-left to top-right, then fade off the new one the same way.
/// The new scene is the running one throughout, but takes no touches until the end.
struct TileFade {
    float seconds = 0;
};

/// The stack of scenes. Every change takes effect at the end of the frame; several changes in a frame compose.
namespace scenes {

/// Null before the first scene.
Scene* running();
bool isInTransition();

/// Puts `scene` in place of the top one; on an empty stack it runs as the first.
void replace(RefPtr<Scene> scene, TileFade transition = {});
/// Covers the top scene, whose timers and actions wait until it is on top again.
void push(RefPtr<Scene> scene, TileFade transition = {});
/// The last scene is never popped.
void pop(TileFade transition = {});
void popToRoot();

// For the frame loop.
void advance(float seconds);
void render(Canvas& canvas);
void clear();

} // namespace scenes
} // namespace engine

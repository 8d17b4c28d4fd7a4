#pragma once

#include "Engine/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Node;

/// Maps the elapsed part of a duration (0 to 1) to the part of the way covered.
using Easing = float (*)(float);

namespace ease {
float linear(float t);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
/// Overshoots a little and settles.
float backOut(float t);
} // namespace ease

/// One run of an action on a node.
class ActionRun {
public:
    virtual ~ActionRun() = default;

    /// Spends up to `seconds`; gives the unspent rest once finished. `stopped` turns true when a callback stops
    /// the run, and nothing further may then happen.
    virtual std::optional<float> advance(Node& node, float seconds, const bool& stopped) = 0;
};

/// A recipe for changing a node over time. It is a value: one action can run on many nodes.
///
///     card->run(act::sequence({act::moveBy(0.2f, {0, 30}), act::call([this] { onHit(); }), act::removeSelf()}));
class Action {
public:
    using Factory = std::function<std::unique_ptr<ActionRun>()>;

    explicit Action(Factory factory) : m_factory(std::move(factory)) {}

    std::unique_ptr<ActionRun> start() const { return m_factory(); }

private:
    Factory m_factory;
};

namespace act {

Action delay(float seconds);
Action call(std::function<void()> callback);
Action show();
Action hide();
/// Takes the node from its parent. The steps that follow at once in the same sequence still run.
Action removeSelf();

Action moveTo(float seconds, Vec2 position, Easing easing = ease::linear);
Action moveBy(float seconds, Vec2 offset, Easing easing = ease::linear);
Action scaleTo(float seconds, float scale, Easing easing = ease::linear);
Action scaleTo(float seconds, Vec2 scale, Easing easing = ease::linear);
Action fadeTo(float seconds, std::uint8_t opacity, Easing easing = ease::linear);
/// Both start from the node's present opacity.
Action fadeIn(float seconds);
Action fadeOut(float seconds);

/// Sets the node's state for a part of the way, from 0 to exactly 1.
using TweenStep = std::function<void(float way)>;
/// Any other gradual change: `prepare` looks at the node when the action begins and gives the step function.
Action tween(float seconds, std::function<TweenStep(Node&)> prepare, Easing easing = ease::linear);

Action sequence(std::vector<Action> steps);
Action forever(Action body);

} // namespace act
} // namespace engine

/*
 * Builds actions as factories whose every start makes a new run with its own progress. A run is
 * given the frame's seconds and returns nothing while it is unfinished, or else the seconds it did
 * not use, which a sequence passes on to its next step. Apart from sequence and forever, the
 * actions in act are either instant effects or tweens, whose prepare function reads the node and
 * returns the step that changes it.
 */
#include "Engine/scene/Action.h"

#include "Engine/scene/Node.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// A duration of whole frames must end on its last frame, although their sum in floats falls just short of it.
constexpr float kTolerance = 1e-4f;

class TweenRun final : public ActionRun {
public:
    TweenRun(float duration, std::function<act::TweenStep(Node&)> prepare, Easing easing)
        : m_duration(duration), m_prepare(std::move(prepare)), m_easing(easing)
    {}

    std::optional<float> advance(Node& node, float seconds, const bool&) override
    {
        // Prepared at the first advance and not at the start of the run, so that the step begins
        // from the node's state at that moment.
        if (!m_step)
            m_step = m_prepare(node);
        m_elapsed += seconds;
        // A duration of 0 fails this test at once, so the division below never has a zero divisor.
        if (m_elapsed < m_duration - kTolerance) {
            m_step(m_easing(m_elapsed / m_duration));
            return std::nullopt;
        }
        // Bypasses the easing, so that the end is exact whatever the easing gives there.
        m_step(1);
        // With a duration of 0.5 s and 0.53 s elapsed, 0.03 s is left over. An end reached within
        // the tolerance leaves 0, not a negative rest.
        return std::max(0.0f, m_elapsed - m_duration);
    }

private:
    float m_duration;
    float m_elapsed = 0;
    std::function<act::TweenStep(Node&)> m_prepare;
    act::TweenStep m_step;
    Easing m_easing;
};

class InstantRun final : public ActionRun {
public:
    explicit InstantRun(std::function<void(Node&)> effect) : m_effect(std::move(effect)) {}

    std::optional<float> advance(Node& node, float seconds, const bool&) override
    {
        m_effect(node);
        // An effect takes no time, so the whole of the frame is left for what follows.
        return seconds;
    }

private:
    std::function<void(Node&)> m_effect;
};

class SequenceRun final : public ActionRun {
public:
    explicit SequenceRun(std::vector<Action> steps) : m_steps(std::move(steps)) {}

    std::optional<float> advance(Node& node, float seconds, const bool& stopped) override
    {
        // Several steps can end in one frame, each getting what the one before left. The flag is
        // tested before each step, so that nothing starts after a callback has stopped the run. An
        // empty sequence gives back all its seconds.
        for (; m_index < m_steps.size() && !stopped; ++m_index) {
            if (!m_current)
                m_current = m_steps[m_index].start();
            const auto rest = m_current->advance(node, seconds, stopped);
            // The index and the current run stay as they are, so that the next frame goes on with
            // the same step.
            if (!rest)
                return std::nullopt;
            seconds = *rest;
            m_current.reset();
        }
        return seconds;
    }

private:
    std::vector<Action> m_steps;
    std::size_t m_index = 0;
    std::unique_ptr<ActionRun> m_current;
};

class ForeverRun final : public ActionRun {
public:
    explicit ForeverRun(Action body) : m_body(std::move(body)), m_current(m_body.start()) {}

    std::optional<float> advance(Node& node, float seconds, const bool& stopped) override
    {
        // At most one round ends per frame, so that a body without duration cannot hang the loop.
        const auto rest = m_current->advance(node, seconds + std::exchange(m_carry, 0.0f), stopped);
        if (rest) {
            // The rest goes into the next round so that the rhythm does not drift. The cap keeps a
            // body without duration from piling up time: with frames of 0.02 s it returns 0.02,
            // then 0.04, which is carried as 0.02 again.
            m_carry = std::min(*rest, seconds);
            m_current = m_body.start();
        }
        return std::nullopt;
    }

private:
    // Must be declared before the current run, whose initialiser starts it.
    Action m_body;
    std::unique_ptr<ActionRun> m_current;
    float m_carry = 0;
};

Action instant(std::function<void(Node&)> effect)
{
    // Each run gets a copy of the effect, since the same action may be started again.
    return Action([effect = std::move(effect)] { return std::make_unique<InstantRun>(effect); });
}

Vec2 mix(Vec2 from, Vec2 to, float way)
{
    // A way above 1, as backOut gives, goes past the target, while exactly 1 gives the target
    // itself.
    return {std::lerp(from.x, to.x, way), std::lerp(from.y, to.y, way)};
}

} // namespace

float ease::linear(float t)
{
    return t;
}

float ease::sineIn(float t)
{
    return 1 - std::cos(t * kPi / 2);
}

float ease::sineOut(float t)
{
    return std::sin(t * kPi / 2);
}

float ease::sineInOut(float t)
{
    return (1 - std::cos(t * kPi)) / 2;
}

float ease::backOut(float t)
{
    constexpr float kOvershoot = 1.7f;
    const float rest = t - 1;
    // Gives 0 at t = 0 and 1 at t = 1. At t = 0.5 it is 1 + 0.25 * (2.7 * -0.5 + 1.7) = 1.0875,
    // already past the end.
    return 1 + rest * rest * ((kOvershoot + 1) * rest + kOvershoot);
}

namespace act {

Action tween(float seconds, std::function<TweenStep(Node&)> prepare, Easing easing)
{
    return Action([=] { return std::make_unique<TweenRun>(seconds, prepare, easing); });
}

Action delay(float seconds)
{
    // A tween whose step does nothing, so that a delay also hands its unspent time to the next
    // step.
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback)
{
    return instant([callback = std::move(callback)](Node&) {
        // Calling an empty function would throw, so an empty callback makes a step that does
        // nothing.
        if (callback)
            callback();
    });
}

Action show()
{
    return instant([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf()
{
    return instant([](Node& node) { node.removeFromParent(); });
}

Action moveTo(float seconds, Vec2 position, Easing easing)
{
    const auto prepare = [position](Node& node) {
        // The step keeps a reference to the node, which must therefore outlive the run's last
        // step.
        return [&node, from = node.position(), position](float way) { node.setPosition(mix(from, position, way)); };
    };
    return tween(seconds, prepare, easing);
}

Action moveBy(float seconds, Vec2 offset, Easing easing)
{
    // In steps, so that it adds to whatever else moves the node meanwhile.
    const auto prepare = [offset](Node& node) {
        // Remembers the way already applied and adds only the difference: for an offset of 10,
        // ways of 0.3 and 0.5 add 3 and then 2. An easing that turns back gives a negative
        // difference, so the total still comes to the offset.
        return [&node, offset, covered = 0.0f](float way) mutable {
            node.setPosition(node.position() + offset * (way - std::exchange(covered, way)));
        };
    };
    return tween(seconds, prepare, easing);
}

Action scaleTo(float seconds, float scale, Easing easing)
{
    return scaleTo(seconds, {scale, scale}, easing);
}

Action scaleTo(float seconds, Vec2 scale, Easing easing)
{
    const auto prepare = [scale](Node& node) {
        return [&node, from = node.scale(), scale](float way) { node.setScale(mix(from, scale, way)); };
    };
    return tween(seconds, prepare, easing);
}

Action fadeTo(float seconds, std::uint8_t opacity, Easing easing)
{
    const auto prepare = [opacity](Node& node) {
        return [&node, from = float(node.opacity()), to = float(opacity)](float way) {
            // Clamped before the cast, as an overshooting easing can leave the range of a byte:
            // from 0 to 255, a way of 1.0875 gives 277, which becomes 255.
            node.setOpacity(std::uint8_t(std::clamp(std::round(std::lerp(from, to, way)), 0.0f, 255.0f)));
        };
    };
    return tween(seconds, prepare, easing);
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action sequence(std::vector<Action> steps)
{
    // The steps are copied into each run, which starts them one at a time as it reaches them.
    return Action([steps = std::move(steps)] { return std::make_unique<SequenceRun>(steps); });
}

Action forever(Action body)
{
    return Action([body = std::move(body)] { return std::make_unique<ForeverRun>(body); });
}

} // namespace act
} // namespace engine

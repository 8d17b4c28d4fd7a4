/*
 * Checks the rules of the scene tree: lifetimes, timers, actions, scene changes, touches, drawing
 * order, coordinates and events. Most tests hang probes into one scene, which write their hooks
 * and touches to a shared trace, then move the loop on frame by frame and compare the trace. A
 * call to change scenes is only a request that takes effect at the end of a frame, so a step has
 * to follow before its result can be seen. The loop outlives a single test, so the fixture shuts
 * it down after each.
 */
#include "Engine/gfx/Canvas.h"
#include "Engine/loop/Loop.h"
#include "Engine/scene/Scenes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using Trace = std::vector<std::string>;

/// Writes down its hooks and the touches it gets.
class Probe : public Layer {
public:
    Probe(Trace& trace, std::string name, TouchMode mode = TouchMode::Off) : m_trace(trace), m_name(std::move(name))
    {
        setTouchMode(mode);
    }

    std::function<void()> whenEntered;
    bool yields = false;
    bool watches = false;

    void tick() { note("tick"); }

    // The base class decides whether the touch is taken. Only then is it noted, and note returns
    // true to pass that answer on.
    bool onTouchBegan(const Touch& touch) override { return Layer::onTouchBegan(touch) && note("began"); }
    void onTouchEnded(const Touch&) override { note("ended"); }
    void onTouchCancelled(const Touch&) override { note("cancelled"); }
    bool yieldsToDrag() const override { return yields; }
    bool watchesChildTouches() const override { return watches; }

protected:
    void onEnter() override
    {
        note("enter");
        if (whenEntered)
            whenEntered();
    }
    void onTransitionFinished() override { note("ready"); }
    void onExit() override { note("exit"); }

private:
    bool note(const std::string& what)
    {
        m_trace.push_back(m_name + " " + what);
        return true;
    }

    Trace& m_trace;
    std::string m_name;
};

class SceneTree : public testing::Test {
protected:
    SceneTree()
    {
        scenes::replace(scene);
        step();
    }
    ~SceneTree() override { loop::shutDown(); }

    static void step(int frames = 1)
    {
        while (frames-- > 0)
            loop::advance(1.0f / 60);
    }

    Probe& probe(Node& parent, const std::string& name, TouchMode mode = TouchMode::Off)
    {
        return *parent.emplaceChild<Probe>(trace, name, mode);
    }

    Action note(const std::string& what)
    {
        return act::call([this, what] { trace.push_back(what); });
    }

    Trace taken() { return std::exchange(trace, {}); }

    Trace tap(Vec2 point)
    {
        // Hooks noted while the tree was built would otherwise show up among the touches.
        trace.clear();
        touches::begin(point);
        touches::end(point);
        return taken();
    }

    // Stands before the scene because members are destroyed in reverse order, and probes inside
    // the scene write to it.
    Trace trace;
    RefPtr<Scene> scene = make<Scene>();
};

TEST_F(SceneTree, WhatACallbackRemovesLivesUntilItReturns)
{
    const Weak<Node> window = scene->emplaceChild<Node>();
    bool aliveAfterRemoval = false;
    // The tree holds the only reference, so the removal would destroy the node at once if it were
    // not kept until the callback is over.
    scene->startTimer("close", Timing::after(0), [&](float) {
        window->removeFromParent();
        aliveAfterRemoval = bool(window);
    });
    step();
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_FALSE(window);
}

TEST_F(SceneTree, ASequenceOutlivesItsOwnRemoveSelfButNotAStop)
{
    Node* removed = scene->emplaceChild<Node>();
    // Removal drops the node's other actions but lets the running sequence finish, while a stop
    // from within cuts the sequence off at that point.
    removed->run(act::sequence({act::delay(0), act::removeSelf(), note("after removal")}));
    removed->run(note("other action"));
    Node* stopped = scene->emplaceChild<Node>();
    stopped->run(act::sequence({act::call([=] { stopped->stopAllActions(); }), note("after stop")}));
    step(2);
    EXPECT_THAT(trace, ElementsAre("after removal"));
}

TEST_F(SceneTree, ActionsWaitForTheStageAndKeepTheirTime)
{
    const auto node = make<Node>();
    node->run(act::sequence({act::moveBy(0.5f, {60, 0}), act::fadeOut(0), act::scaleTo(0.5f, 3), note("done")}));
    step(100);
    EXPECT_EQ(node->position().x, 0);

    scene->addChild(node);
    loop::setTimeScale(2);
    // At double speed 29 frames make 29 * 2 / 60 = 0.97 seconds, past the move and the fade but
    // short of the full second; the thirtieth ends it. The fade of no length must not cost a
    // frame, and the 100 frames off stage must not count.
    step(29);
    EXPECT_NEAR(node->position().x, 60, 1e-3);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_THAT(trace, IsEmpty());
    step();
    EXPECT_THAT(trace, ElementsAre("done"));
    EXPECT_EQ(node->scale(), Vec2(3, 3));
}

TEST_F(SceneTree, StartingATimerAgainReplacesIt)
{
    Probe& node = probe(*scene, "a");
    trace.clear();
    node.startTimer(&Probe::tick);
    // The same method makes it the same timer, so this replaces the first, which would have ticked
    // in each of the next 59 frames. Two ticks, after 60 and 120 frames, use it up.
    node.startTimer(&Probe::tick, Timing::every(1).times(2));
    step(59);
    EXPECT_THAT(trace, IsEmpty());
    step(200);
    EXPECT_THAT(trace, ElementsAre("a tick", "a tick"));
    EXPECT_FALSE(node.hasTimer(&Probe::tick));
}

TEST_F(SceneTree, TheLoopMaySleepUntilTheNextTimerThatAsksForAFrame)
{
    constexpr float kNone = std::numeric_limits<float>::infinity();
    EXPECT_EQ(TimerOwner::secondsToNextDue(1), kNone);
    Probe& node = probe(*scene, "a");
    // Twelve frames are 0.2 seconds. At double speed they use up 0.4 of a scaled timer, and the
    // 0.1 left passes in 0.05 real seconds; an unscaled one has 0.3 left. At a time scale of zero
    // a scaled timer never falls due, and a passive one asks for no frame.
    const struct {
        Timing timing;
        float timeScale;
        float expected;
    } cases[] = {
        {Timing::everyFrame(), 1, 0},
        {Timing::every(0.5f), 1, 0.5f - 0.2f},
        {Timing::every(0.5f), 2, (0.5f - 0.4f) / 2},
        {Timing::every(0.5f).unscaled(), 2, 0.5f - 0.2f},
        {Timing::after(3), 0, kNone},
        {Timing::everyFrame().passively(), 1, kNone},
        {Timing::every(0.5f).passively(), 1, kNone},
    };
    for (const auto& [timing, timeScale, expected] : cases) {
        loop::setTimeScale(timeScale);
        node.startTimer(&Probe::tick, timing);
        step(12);
        const float due = TimerOwner::secondsToNextDue(timeScale);
        // Infinity minus infinity is not a number, so EXPECT_NEAR could not compare the two.
        if (expected == kNone)
            EXPECT_EQ(due, kNone) << timing.interval << ' ' << timeScale;
        else
            EXPECT_NEAR(due, expected, 1e-3f) << timing.interval << ' ' << timeScale;
        node.pauseTimers();
        EXPECT_EQ(TimerOwner::secondsToNextDue(timeScale), kNone);
        node.resumeTimers();
    }
    // A passive timer still fires in the frames that come.
    trace.clear();
    // The last timer has already run for 12 frames, and 18 more make its half second; the pause
    // took nothing away.
    step(18);
    EXPECT_THAT(trace, ElementsAre("a tick"));
    loop::setTimeScale(1);
}

TEST_F(SceneTree, SceneChangesWaitForTheEndOfTheFrameAndCompose)
{
    Probe& covered = probe(*scene, "root");
    covered.runAfter(0.1f, [&] { trace.push_back("root action"); });
    trace.clear();

    const auto battle = make<Scene>();
    probe(*battle, "battle");
    scenes::push(battle, TileFade{0.5f});
    EXPECT_EQ(scenes::running(), scene);
    step();
    EXPECT_THAT(taken(), ElementsAre("root exit", "battle enter"));
    step(31);
    EXPECT_THAT(taken(), ElementsAre("battle ready"));

    scenes::pop();
    // The covered scene's timer stood still while the other scene ran. Six frames would have been
    // enough for it, yet it fires only after the pop.
    step(10);
    EXPECT_THAT(taken(), ElementsAre("battle exit", "root enter", "root ready", "root action"));

    const auto last = make<Scene>();
    // Three changes in one frame add up to a single one: battle never enters, and the root scene
    // only leaves.
    scenes::push(battle);
    scenes::popToRoot();
    scenes::replace(last);
    step();
    EXPECT_THAT(taken(), ElementsAre("root exit"));
    EXPECT_EQ(scenes::running(), last);
}

TEST_F(SceneTree, ANodeMayRemoveItselfOnEntering)
{
    const auto node = make<Probe>(trace, "a");
    // Runs within addChild, which has to cope with a child that is already gone again. The
    // reference held here keeps the probe alive.
    node->whenEntered = [&] { node->removeFromParent(); };
    scene->addChild(node);
    EXPECT_THAT(trace, ElementsAre("a enter", "a exit"));
    EXPECT_EQ(node->parent(), nullptr);
}

TEST_F(SceneTree, TouchesGoTopmostFirstAndToChildrenBeforeTheirParent)
{
    Probe& parent = probe(*scene, "parent", TouchMode::Swallow);
    Probe& behind = probe(parent, "behind", TouchMode::Share);
    behind.setZ(-1);
    Probe& front = probe(parent, "front", TouchMode::Swallow);
    front.setPosition({0, 100});

    // The lower edge belongs to the node, so y 100 hits front and 99 misses it. There behind
    // shares the touch with its parent and still comes first, although its z is negative.
    EXPECT_THAT(tap({5, 100}), ElementsAre("front began", "front ended"));
    EXPECT_THAT(tap({5, 99}), ElementsAre("behind began", "parent began", "behind ended", "parent ended"));

    parent.setSize({50, 50});
    parent.setClipsChildren(true);
    // Clipping shuts out touches too: front still lies there, but the parent now ends at 50.
    EXPECT_THAT(tap({5, 100}), IsEmpty());
    parent.setVisible(false);
    EXPECT_THAT(tap({5, 5}), IsEmpty());
}

TEST_F(SceneTree, AListSeesItsButtonsTouchAndItsDragCancelsTheTap)
{
    Probe& list = probe(*scene, "list", TouchMode::Swallow);
    // Watching lets the list have a touch that its button swallows, and yielding makes the button
    // lose it once the list takes over.
    list.watches = true;
    probe(list, "button", TouchMode::Swallow).yields = true;
    trace.clear();

    touches::begin({5, 5});
    touches::takeOver(list);
    touches::end({5, 50});
    EXPECT_THAT(trace, ElementsAre("button began", "list began", "button cancelled", "list ended"));
}

TEST_F(SceneTree, DrawingFollowsLocalZInsertionSwapsAndGlobalZ)
{
    std::vector<Node*> layers;
    for (std::uint8_t i = 0; i < 5; ++i)
        layers.push_back(scene->emplaceChild<ColorLayer>(Color{i, 0, 0}));
    layers[0]->setGlobalZ(1);
    layers[4]->setZ(-1);
    scene->swapChildren(*layers[1], *layers[3]);

    Canvas canvas;
    scenes::render(canvas);
    std::vector<int> order;
    for (const DrawItem& item : canvas.finish())
        order.push_back(item.top.r);
    // The red value carries the index of a layer. Global z draws 0 last, the local -1 draws 4
    // first, and the swap turns 1, 2, 3 around.
    EXPECT_THAT(order, ElementsAre(4, 3, 2, 1, 0));
}

TEST_F(SceneTree, PointsConvertThroughAnchorScaleAndRotation)
{
    Node& node = *scene->emplaceChild<Node>();
    node.setSize({100, 40});
    node.setAnchor(anchor::Center);
    node.setPosition({200, 300});
    node.setScale({-2, 1});
    node.setRotation(90);

    // Seen from the centre the point is (50, 0), scaled (-100, 0) and turned clockwise (0, 100),
    // which is added to (200, 300).
    EXPECT_LT((node.toWorld({100, 20}) - Vec2(200, 400)).length(), 1e-3);
    EXPECT_LT((node.toLocal({220, 300}) - Vec2(50, 40)).length(), 1e-3);
    node.setScale(0);
    // A scale of zero has no inverse, so even the node's own centre counts as outside.
    EXPECT_FALSE(node.containsWorldPoint({200, 300}));
}

TEST(Events, ListenersMayComeAndGoDuringADispatch)
{
    Trace trace;
    events::Subscription second;
    events::Subscription late;
    const auto first = events::listen("news", [&] {
        // A listener taken away during a dispatch is skipped at once, while one that is added
        // waits for the next dispatch.
        second.reset();
        if (!late)
            late = events::listen("news", [&] { trace.push_back("late"); });
    });
    second = events::listen("news", [&] { trace.push_back("second"); });

    events::dispatch("news");
    EXPECT_THAT(trace, IsEmpty());
    events::dispatch("news");
    EXPECT_THAT(trace, ElementsAre("late"));
}

TEST(Tracked, AGuardedCallbackEndsWithItsOwner)
{
    int total = 0;
    auto owner = make<Node>();
    const std::function<void(int)> add = owner->guarded([&](int amount) { total += amount; });
    add(1);
    // The guarded function does not keep its owner alive, and the call after this does nothing, so
    // the 2 is not added.
    owner = nullptr;
    add(2);
    EXPECT_EQ(total, 1);
}

} // namespace

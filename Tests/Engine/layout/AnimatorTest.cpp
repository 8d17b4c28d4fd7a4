/*
 * Runs timelines read from layout markup frame by frame and compares the nodes with values worked
 * out by hand. The Timelines fixture puts one layout on stage, in which "open" starts by itself,
 * and collects the names of timelines that finish. One frame is a sixtieth of a second, so 30
 * steps play out "open". Some tests set the idle time, which decides when slow loops step; it is
 * shared between tests, so they set it back to zero.
 */
#include "Engine/gfx/Sprite.h"
#include "Engine/loop/Rest.h"
#include "Tests/Engine/layout/LayoutFixture.h"

#include <limits>

using namespace engine;
using testing::ElementsAre;

namespace {

class Timelines : public LayoutFixture {
protected:
    Timelines()
    {
        // An offset adds to the node's own place: y 100 with -40 starts at 60 and ends at 120. A
        // position in per cent counts from the screen, 640 wide.
        const Layout layout = show(R"(
            <layout screen="true">
              <sprite member="card" picture="ui/star.png" at="100 100">
                <track timeline="open" opacity="0:0 0.5:200" offset="0:0,-40 0.5:0,20"/>
                <track timeline="flip" picture="0:ui/star_off.png 0.2:ui/lock.png" visible="0:true 0.4:false"/>
                <track timeline="idle" position="0:0,0 1:100%,0"/>
              </sprite>
              <node member="glow"><animate rotation="0:0 2:360"/></node>
              <node member="spinner"><animate rotation="0:0 0.9:360"/></node>
              <node member="wave"><animate loop="false" rotation="0:0 3:360"/></node>
              <node member="pop"><track timeline="pop" rotation="0:0 1.2:360"/></node>
              <timeline name="open" autoplay="true"/>
              <timeline name="flip"/>
              <timeline name="pause" duration="1" next="idle"/>
              <timeline name="idle" loop="true"/>
              <timeline name="empty"/>
              <timeline name="pop"/>
            </layout>)");
        m_root = layout.root;
        m_animator = layout.animator;
        m_animator->setOnFinished([this] { m_ended.push_back(m_animator->lastFinished()); });
    }

    Sprite& card() { return *as<Sprite>(&node("card")); }

    // Not counted: the root alone must keep the animator.
    Node* m_root;
    Animator* m_animator;
    std::vector<std::string> m_ended;
};

TEST_F(Timelines, OnePlaysByItselfAndEndsOnceBesideEndlessDecoration)
{
    EXPECT_EQ(card().opacity(), 0);
    EXPECT_EQ(card().position(), Vec2(100, 60));
    // The timelines have to go on without the root's own actions and timers.
    m_root->stopAllActions();
    m_root->stopAllTimers();

    m_stage.step(15);
    EXPECT_EQ(card().opacity(), 100);
    m_stage.step(15);
    EXPECT_THAT(m_ended, ElementsAre("open"));
    EXPECT_EQ(card().position(), Vec2(100, 120));
    EXPECT_EQ(m_animator->playing(), "");

    m_stage.wait(2);
    EXPECT_THAT(m_ended, ElementsAre("open"));
    // 2.5 seconds into a loop of two leaves half a second, a quarter of a turn.
    EXPECT_NEAR(node("glow").rotation(), 90, 0.1);
}

TEST_F(Timelines, OnceNobodyIsThereASlowLoopStepsFifteenTimesASecondAndTheRestEveryFrame)
{
    // The wave plays once for three seconds, so it is still turning after this half second and the
    // two that are measured.
    m_stage.wait(0.5f);
    const auto stepsInASecond = [&](float idleSeconds) {
        std::map<std::string, int> steps;
        for (int frame = 0; frame < 60; ++frame) {
            // Slow steps fall due by the idle time, so it has to grow with the frames.
            rest::setIdleSeconds(idleSeconds + float(frame) / 60);
            std::map<std::string, float> before;
            for (const char* name : {"glow", "spinner", "wave"})
                before[name] = node(name).rotation();
            m_stage.step();
            for (const auto& [name, rotation] : before)
                steps[name] += node(name).rotation() != rotation;
        }
        return steps;
    };
    const auto away = stepsInASecond(2);
    const auto back = stepsInASecond(0);
    rest::setIdleSeconds(0);
    EXPECT_NEAR(away.at("glow"), 15, 1);
    EXPECT_EQ(away.at("spinner"), 60);
    EXPECT_EQ(away.at("wave"), 60);
    EXPECT_EQ(back.at("glow"), 60);
}

TEST_F(Timelines, AtTheSlowPaceALoopLeavesOutStepsThatWouldHardlyShow)
{
    show(R"(
        <layout>
          <sprite member="dim" picture="ui/star.png" size="20 20"><animate opacity="0:200 2:180 4:200"/></sprite>
          <sprite member="turn" picture="ui/star.png" size="40 40"><animate rotation="0:0 4:360"/></sprite>
        </layout>)");
    m_stage.wait(0.5f);
    // Half a second in, dim stands at 195. The two seconds measured take it down to 180 and up to
    // 185, 20 levels in all, which leaves room for about five steps of four.
    std::vector<int> shades;
    int turns = 0;
    for (int frame = 0; frame < 120; ++frame) {
        rest::setIdleSeconds(2 + float(frame) / 60);
        const float turned = node("turn").rotation();
        const int shade = node("dim").opacity();
        m_stage.step();
        turns += node("turn").rotation() != turned;
        if (node("dim").opacity() != shade)
            shades.push_back(std::abs(node("dim").opacity() - shade));
    }
    rest::setIdleSeconds(0);
    EXPECT_NEAR(turns, 30, 2);
    // Ten levels a second, in steps of four or more.
    EXPECT_GE(shades.size(), 3u);
    EXPECT_LE(shades.size(), 6u);
    EXPECT_THAT(shades, testing::Each(testing::Ge(4)));
}

TEST_F(Timelines, OnePlayedAgainAsItEndsStepsAsSlowlyAsALoopAndOnePlayedOnceKeepsEveryFrame)
{
    const auto stepsInASecond = [&](float idleSeconds) {
        int steps = 0;
        for (int frame = 0; frame < 60; ++frame) {
            rest::setIdleSeconds(idleSeconds + float(frame) / 60);
            const float before = node("pop").rotation();
            m_stage.step();
            steps += node("pop").rotation() != before;
        }
        rest::setIdleSeconds(0);
        return steps;
    };
    m_animator->play("pop");
    EXPECT_GE(stepsInASecond(2), 58);

    // Being played again from its own callback is what makes it count as a loop, since its markup
    // sets none. The wait lets it end once, so that the replay is running when the counting
    // starts.
    m_animator->setOnFinished([this] { m_animator->play("pop"); });
    m_stage.wait(1.2f);
    EXPECT_NEAR(stepsInASecond(2), 15, 2);
    EXPECT_GE(stepsInASecond(0), 58);
}

TEST(Rest, AFrameThatWaitsForTheNextSlowStepGetsItAndOneThatWakesBeforeDoesNot)
{
    rest::setIdleSeconds(0.5f);
    EXPECT_EQ(rest::secondsToNextSlowStep(), 0);
    for (const float idle : {1.0f, 2.01f, 3.99f, 7.5f}) {
        rest::setIdleSeconds(idle);
        const float wait = rest::secondsToNextSlowStep();
        EXPECT_GT(wait, 0) << idle;
        EXPECT_LE(wait, 1 / 15.f + 1e-4f) << idle;
        // Two milliseconds before the promised moment the step must not be due, and one
        // millisecond after it must be, or a loop that slept for that long would wake for nothing.
        rest::setIdleSeconds(idle + wait - 2e-3f);
        EXPECT_FALSE(rest::isSlowStepDue()) << idle;
        rest::setIdleSeconds(idle + wait + 1e-3f);
        EXPECT_TRUE(rest::isSlowStepDue()) << idle;
    }
    rest::setIdleSeconds(0);
}

TEST_F(Timelines, ItsLoopsGoOnWhileNobodyIsThereAndWhatHasPlayedOutAsksForNoFrames)
{
    rest::setIdleSeconds(60);
    for (int second = 0; second < 20; second += 2) {
        const float glow = node("glow").rotation();
        // In 1.5 seconds the glow turns 270 degrees, so the two angles differ; a full two seconds
        // would bring it back to where it was.
        m_stage.wait(1.5f);
        EXPECT_NE(node("glow").rotation(), glow) << second;
        EXPECT_EQ(TimerOwner::secondsToNextDue(1), 0);
    }
    rest::setIdleSeconds(0);

    const Layout played = show(R"(
        <layout><node member="wave"><animate loop="false" rotation="0:0 1:90"/></node></layout>)");
    // With the first layout gone its endless loops go too, and the one-second wave plays out
    // during the wait, so nothing asks for a frame any more.
    m_root->removeFromParent();
    m_stage.wait(1.5f);
    EXPECT_EQ(TimerOwner::secondsToNextDue(1), std::numeric_limits<float>::infinity());
}

TEST_F(Timelines, SwitchingResetsWhatThePreviousOneAnimated)
{
    m_stage.step(10);
    m_animator->play("flip");
    // What "open" animated falls back to its value from the layout, and the first key of "flip"
    // applies at once, without a step.
    EXPECT_EQ(card().opacity(), 255);
    EXPECT_EQ(card().position(), Vec2(100, 100));
    EXPECT_EQ(card().picture()->name(), "ui/star_off.png");

    m_stage.wait(0.3f);
    EXPECT_EQ(card().picture()->name(), "ui/lock.png");
    EXPECT_TRUE(card().isVisible());
    m_stage.wait(0.2f);
    EXPECT_FALSE(card().isVisible());

    // Nothing in "flip" moves the card, so the new place stays and becomes the base of the offset:
    // 300 - 40 = 260.
    card().setPosition({300, 300});
    m_animator->play("open");
    EXPECT_EQ(card().picture()->name(), "ui/star.png");
    EXPECT_TRUE(card().isVisible());
    EXPECT_EQ(card().position(), Vec2(300, 260));
    // "open" was cut off by the switch, so its end is not reported.
    EXPECT_THAT(m_ended, ElementsAre("flip"));
}

TEST_F(Timelines, ADurationWithoutTracksChainsIntoALoopThatNeverEnds)
{
    m_animator->play("pause");
    m_stage.step(59);
    EXPECT_TRUE(m_ended.empty());
    m_stage.step();
    EXPECT_EQ(m_animator->playing(), "idle");

    // Two and a half rounds of one second stop at half the way: 50% of 640 is 320.
    m_stage.wait(2.5f);
    EXPECT_NEAR(card().position().x, 320, 0.5);
    EXPECT_THAT(m_ended, ElementsAre("pause"));

    m_stage.expectError("absent");
    m_animator->play("absent");
    EXPECT_EQ(m_animator->playing(), "idle");
}

TEST_F(Timelines, TheCallbackMayRestartReplaceItselfAndRemoveTheLayout)
{
    // The note is too long to sit inside the string object itself, so reading it after
    // setOnFinished shows that the running callback is kept until it returns.
    m_animator->setOnFinished([this, note = std::string(40, 'x')] {
        m_animator->play("empty");
        // The end of "empty" comes after the outer callback has returned, so "x" is noted first.
        // Removing the root drops the animator's only owner, yet the animator must live until this
        // callback is over.
        m_animator->setOnFinished([this] {
            m_root->removeFromParent();
            m_animator->setOnFinished({});
            m_ended.push_back(m_animator->lastFinished());
        });
        m_ended.push_back(note.substr(0, 1));
    });
    const Weak<Animator> animator = m_animator;

    m_stage.wait(1);
    EXPECT_THAT(m_ended, ElementsAre("x", "empty"));
    EXPECT_FALSE(animator);
}

TEST_F(Timelines, WaitOffStageAndOutliveTheirNodes)
{
    scenes::push(make<Scene>());
    m_stage.wait(2);
    EXPECT_TRUE(m_ended.empty());

    // The running timeline loses its target but still goes on to its end, and "flip" is then
    // played on the same missing node.
    card().removeFromParent();
    scenes::pop();
    m_stage.wait(1);
    EXPECT_THAT(m_ended, ElementsAre("open"));
    m_animator->play("flip");
}

} // namespace

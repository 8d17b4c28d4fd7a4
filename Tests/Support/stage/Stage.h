#pragma once

#include "Engine/gfx/Canvas.h"
#include "Engine/scene/Scenes.h"
#include "Engine/ui/Keyboard.h"

#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

namespace engine {
class Application;
class Runtime;
class ScrollView;
} // namespace engine

namespace finger {
struct Targets;
}

class ErrorWatch;

/// Chooses among the controls that share a handler: `{.tag = 2}`, `{.nth = 1}`, `{.row = "Vulpa"}`.
struct Pick {
    std::optional<int> tag;
    /// Counts the reachable ones from 0, in reading order: from the top, then from the left.
    int nth = 0;
    /// Only the control in the same list row as this text.
    std::string row;
};

/// The engine without a screen, on a stepped clock, and a finger to work it with. A step that cannot be done fails
/// the test at the caller's line, says what was on screen, and gives false. An error line in the log fails the
/// test too, unless it is expected.
///
/// Taps and `expectText` give what is still easing in a second to arrive. To learn what a finger reaches, the
/// stage puts one down and cancels it, as the mouse wheel does.
class Stage {
public:
    using Where = std::source_location;
    using Condition = std::function<bool()>;

    static constexpr float kFrameTime = 1.0f / 60;
    /// Wednesday 12 June 2024, 10:00 in the stage's zone.
    static constexpr std::int64_t kStartTime = 1718157600;
    static constexpr int kUtcOffset = 8 * 3600;

    /// `size` is that of the window, and the design size until an application sets its own.
    explicit Stage(engine::Size size = {640, 960});
    virtual ~Stage();

    engine::Runtime& runtime() { return *m_runtime; }
    /// The temporary writable folder, ending in "/".
    const std::string& userFolder() const { return m_userFolder; }
    /// The running scene; an empty one is started when none runs.
    engine::Scene& scene();
    /// Makes a node and puts it in the scene.
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        return *scene().emplaceChild<T>(std::forward<Args>(args)...);
    }

    // Time.

    void step(int frames = 1);
    void wait(float seconds);
    bool waitUntil(const Condition& condition, float limitSeconds = 10, Where where = Where::current());
    bool waitForText(std::string_view text, float limitSeconds = 10, Where where = Where::current());
    /// Runs the real frame loop for so many seconds with nobody at the controls, on a clock whose waits take no time
    /// and whose frames take none either. `afterFrame` hears the seconds that have passed after every frame.
    void leaveAlone(float seconds, const std::function<void(double seconds)>& afterFrame = {});

    // The finger. A tap fails when its target is covered, hidden, disabled or off screen.

    bool tap(std::string_view handler, const Pick& pick = {}, Where where = Where::current());
    bool tap(engine::Node& node, Where where = Where::current());
    /// Prefers a control's caption to a plain label, and the whole text to a part of one.
    bool tapText(std::string_view text, Where where = Where::current());
    void tapAt(engine::Vec2 point);
    bool canTap(std::string_view handler, const Pick& pick = {});
    bool canTap(engine::Node& node);

    /// Rests before it lifts, so that a list stops where it was dragged to.
    void drag(engine::Vec2 from, engine::Vec2 to);
    /// Lifts at full speed.
    void fling(engine::Vec2 from, engine::Vec2 to);
    /// Drags the lists within reach until the text is in view, as near the middle as it goes.
    bool scrollTo(std::string_view text, Where where = Where::current());

    // The keyboard.

    /// Types into the edit box or text field that was tapped.
    bool type(std::string_view text, Where where = Where::current());
    void press(engine::keyboard::Key key);
    /// Taps the nth reachable edit box, in reading order, and types `text` in place of what it holds.
    bool fill(int nth, std::string_view text, Where where = Where::current());

    // What is on stage. Hidden nodes are not found.

    /// In drawing order.
    template <class T>
    std::vector<T*> findAll()
    {
        std::vector<T*> result;
        for (engine::Node* node : shownNodes()) {
            if (T* match = dynamic_cast<T*>(node))
                result.push_back(match);
        }
        return result;
    }
    /// The one drawn last, or null.
    template <class T>
    T* find()
    {
        const std::vector<T*> all = findAll<T>();
        return all.empty() ? nullptr : all.back();
    }

    /// In reading order, without those that are hidden, transparent, clipped away or off screen.
    std::vector<std::string> texts();
    /// Whether one of `texts` contains `text`.
    bool sees(std::string_view text);
    bool expectText(std::string_view text, Where where = Where::current());
    bool expectNoText(std::string_view text, Where where = Where::current());

    /// Allows the error lines that contain `part`, and fails the test if there is none by its end.
    void expectError(std::string_view part, Where where = Where::current());
    /// The error lines so far, which then no longer fail the test.
    std::vector<std::string> takeErrors();
    /// From now on no error line fails the test: for runs that damage what the game reads.
    void tolerateErrors();

    /// Lets opening animations end, then saves build/shots/<label>/<name>.png.
    void shot(std::string_view name, Where where = Where::current());
    void shotNow(std::string_view name, Where where = Where::current());

protected:
    virtual void beforeFrame() {}
    /// While `leaveAlone` runs, after each frame and before its clock moves on: whether news has come since the last
    /// time, which would wake the loop. The wall clock's time is `leftAloneAt()` and the seconds that have passed.
    virtual bool hasNewsAfterFrame(double /*seconds*/) { return false; }
    /// In milliseconds since the epoch, as `leaveAlone` began.
    std::int64_t leftAloneAt() const { return m_leftAloneAt; }
    /// Follows each gesture; lets its consequences arrive.
    virtual void settle();

    /// Closes the runtime. A subclass that starts an application calls this before that application goes.
    void shutDown();
    /// Fails the test with `problem` and what is on screen. Always false.
    bool fail(std::string_view problem, Where where);

private:
    static std::vector<engine::Node*> shownNodes();
    bool stepUntil(const Condition& condition, float limitSeconds, int framesPerTry = 1);
    bool tapOneOf(const std::function<finger::Targets()>& search, std::string_view description, Where where);
    bool searchList(engine::ScrollView& list, std::string_view text);
    void slide(engine::Vec2 from, engine::Vec2 to, int restFrames);
    bool dragList(engine::ScrollView& list, engine::Vec2 shift);
    /// A window draws a scene that counted no change since its last frame from that frame's pixels. So every few
    /// frames the scene is walked, and the test fails where it counted no change since the last walk but draws
    /// otherwise.
    void checkUncountedChanges();

    std::unique_ptr<ErrorWatch> m_errors;
    std::string m_userFolder;
    std::unique_ptr<engine::Runtime> m_runtime;
    static constexpr int kFramesPerCheck = 16;
    engine::DrawList m_lastWalk;
    std::optional<std::uint64_t> m_walkedChanges;
    int m_framesUnchecked = 0;
    std::int64_t m_leftAloneAt = 0;
};

/*
 * Drives a headless runtime for tests, with input going in through the engine's own touch and
 * keyboard functions. The constructor fixes the clock and the random seed and makes a fresh
 * writable folder before the runtime opens, so that runs can be repeated. Frames then run in
 * `step` or, with the real loop, in `leaveAlone`. Taps share `tapOneOf`, which retries over frames
 * until the finger reaches its target; drags share `slide`, which spends a frame on each move.
 * Steps that cannot be done end in `fail`.
 */
#include "Tests/Support/stage/Stage.h"

#include "Engine/app/Runtime.h"
#include "Engine/loop/Clock.h"
#include "Engine/loop/Loop.h"
#include "Engine/loop/Random.h"
#include "Engine/services/Files.h"
#include "Engine/ui/EditBox.h"
#include "Engine/ui/ScrollView.h"
#include "Tests/Support/stage/ErrorWatch.h"
#include "Tests/Support/stage/Finger.h"
#include "Tests/Support/stage/Screen.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ranges>

using namespace engine;

namespace {

#ifdef NDEBUG
/// The benchmarks, built optimised, time frames as the game plays them.
constexpr bool kChecksUncountedChanges = false;
#else
constexpr bool kChecksUncountedChanges = true;
#endif

constexpr std::uint32_t kSeed = 1;
constexpr float kPatienceSeconds = 1;
constexpr float kOpeningSeconds = 0.6f;
constexpr int kFramesPerLook = 3;
constexpr int kSlideFrames = 8;
constexpr int kRestFrames = 12;
/// Anything shorter might pass for a tap.
constexpr float kShortestDrag = 24;
// Ends the search in a list that never comes to an end, such as one that keeps adding rows.
constexpr int kMaxDragsPerSearch = 1000;

// Rounds a part of a frame up: 0.02 s is 1.2 frames and gives 2. The 0.01 taken off absorbs float
// error, so that 1 s gives 60 and not 61.
int framesIn(float seconds)
{
    return static_cast<int>(std::ceil(seconds / Stage::kFrameTime - 0.01f));
}

/// Moves only when the loop waits, and at once.
class LeftAloneClock final : public Runtime::LoopClock {
public:
    using News = std::function<bool(double seconds)>;

    LeftAloneClock(float seconds, News news) : m_end(m_now + lasting(seconds)), m_news(std::move(news)) {}

    double seconds() const { return std::chrono::duration<double>(m_now - m_start).count(); }

    TimePoint now() override { return m_now; }

    bool waitForEvent(TimePoint due) override
    {
        if (!m_news(seconds()) && !loop::waitForPost({})) {
            // A due time already past leaves the clock where it is, so that time never runs back.
            m_now = std::max(m_now, due);
            return false;
        }
        // News costs 1 ms but never carries the clock beyond `due`: with `due` 5 ms ahead it moves
        // by 1 ms, with 0.4 ms by 0.4, and with `due` past not at all.
        m_now = std::clamp(m_now + kNewsTime, m_now, std::max(m_now, due));
        return true;
    }

    // What comes meanwhile wakes the next frame, in which the loop takes it from the queue.
    void sleepUntil(TimePoint due) override
    {
        m_news(seconds());
        m_now = std::max(m_now, due);
    }

    // The clock jumps to due times without stopping at `m_end`, so a run can last longer than
    // asked.
    bool hasEnded() const override { return m_now >= m_end; }

private:
    /// How long an answer from another thread takes to come.
    static constexpr std::chrono::milliseconds kNewsTime{1};

    static std::chrono::steady_clock::duration lasting(float seconds)
    {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(seconds));
    }

    // The order of these members matters: `m_now` starts from `m_start` and `m_end` from `m_now`,
    // and members are initialised as declared.
    const TimePoint m_start = std::chrono::steady_clock::now();
    TimePoint m_now = m_start;
    const TimePoint m_end;
    News m_news;
};

std::string makeUserFolder()
{
    std::string path = std::filesystem::temp_directory_path() / "miravo-test-XXXXXX";
    // Fills in the X's in place, which have to end the path; so the slash is added afterwards.
    if (!mkdtemp(path.data()))
        throw std::system_error(errno, std::generic_category(), path);
    return path + "/";
}

/// From the executable's name, test-<label>.
std::string testLabel()
{
    const std::string name = std::filesystem::read_symlink("/proc/self/exe").filename();
    // `test-town` gives `town`. A name without a hyphen is kept whole, as `npos + 1` wraps to 0.
    return name.substr(name.find('-') + 1);
}

std::string describe(std::string_view handler, const Pick& pick)
{
    std::string result(handler);
    if (pick.tag)
        result += fmt::format(" with tag {}", *pick.tag);
    if (pick.nth > 0)
        result += fmt::format(" (nth {})", pick.nth);
    if (!pick.row.empty())
        result += fmt::format(" in the row of \"{}\"", pick.row);
    return result;
}

bool canReach(const finger::Targets& targets)
{
    const bool reached = finger::press(targets).point.has_value();
    // Needed after a success, which leaves the finger down. Cancelling rather than ending keeps
    // the question from becoming a tap.
    touches::cancel();
    return reached;
}

// Finds visible texts only, so null can also mean that the text is scrolled out of view;
// `searchList` builds on that.
Node* textInside(const Node& list, std::string_view text)
{
    for (const screen::Text& each : screen::texts()) {
        if (each.node->isInside(list) && each.text.find(text) != std::string::npos)
            return each.node;
    }
    return nullptr;
}

} // namespace

// The watch is made first and, as the first member, destroyed last, so errors logged while the
// runtime opens or closes count as well.
Stage::Stage(Size size) : m_errors(std::make_unique<ErrorWatch>()), m_userFolder(makeUserFolder())
{
    // Set before the runtime opens, so that whatever reads the time or draws a random number while
    // opening gets the fixed values.
    engine::clock::simulate(kStartTime, kUtcOffset);
    engine::random::seed(kSeed);
    std::string problem;
    m_runtime = Runtime::open({.windowSize = size,
                               .headless = true,
                               .packageFolder = files::executableFolder() + "assets/",
                               .writableFolder = m_userFolder},
                              problem);
    if (!m_runtime)
        throw std::runtime_error(problem);
    setScreenSize(size);
}

Stage::~Stage()
{
    // The runtime goes before the folder it was given to write to.
    shutDown();
    files::remove(m_userFolder);
}

void Stage::shutDown()
{
    m_lastWalk.clear();
    // Does nothing when the runtime is already gone, so a subclass may call this first and the
    // destructor again.
    m_runtime.reset();
}

Scene& Stage::scene()
{
    if (!scenes::running()) {
        scenes::replace(make<Scene>());
        // The new scene is not taken as running until a frame has passed.
        step();
    }
    return *scenes::running();
}

void Stage::step(int frames)
{
    for (; frames > 0; --frames) {
        beforeFrame();
        m_runtime->step(kFrameTime);
        checkUncountedChanges();
    }
}

void Stage::checkUncountedChanges()
{
    // Walking the scene in every frame would take longer than the tests themselves.
    if (!kChecksUncountedChanges || ++m_framesUnchecked < kFramesPerCheck)
        return;
    m_framesUnchecked = 0;
    // Read before the walk: should the walk itself count a change, the next check sees a different
    // count and does not compare.
    const std::uint64_t changes = Node::changeCount();
    engine::DrawList walked = m_runtime->walk();
    // Equal counts claim that nothing changed between two walks, so both must draw the same. With
    // 40 at both the lists are compared; with 40 and then 41 the new one is just stored. The first
    // walk has no count to match and is stored too.
    if (m_walkedChanges == changes) {
        if (const std::string difference = firstDifference(m_lastWalk, walked); !difference.empty())
            ADD_FAILURE() << "The scene changed without counting a change: " << difference << "\n"
                          << screen::describe();
    }
    m_lastWalk = std::move(walked);
    m_walkedChanges = changes;
}

void Stage::wait(float seconds)
{
    step(framesIn(seconds));
}

void Stage::leaveAlone(float seconds, const std::function<void(double)>& afterFrame)
{
    m_leftAloneAt = clock::nowMilliseconds();
    LeftAloneClock loopClock(seconds, [&](double passed) {
        // Asked before `afterFrame` runs, so news that `afterFrame` brings about is noticed at the
        // next wait.
        const bool news = hasNewsAfterFrame(passed);
        if (afterFrame)
            afterFrame(passed);
        return news;
    });
    m_runtime->run(loopClock);
    // What the loop drew is the last picture of the window.
    m_lastWalk.clear();
    m_walkedChanges.reset();
}

void Stage::settle()
{
    step(2);
}

// Looks before the first step and again after the last. One second in threes is 60 frames, with up
// to 21 looks; a limit of 0 gives one look and no step. A limit that is no multiple is overrun: 10
// frames in threes step 12.
bool Stage::stepUntil(const Condition& condition, float limitSeconds, int framesPerTry)
{
    for (int left = framesIn(limitSeconds); !condition(); left -= framesPerTry) {
        if (left <= 0)
            return false;
        step(framesPerTry);
    }
    return true;
}

bool Stage::waitUntil(const Condition& condition, float limitSeconds, Where where)
{
    return stepUntil(condition, limitSeconds) || fail(fmt::format("Waited {} s in vain.", limitSeconds), where);
}

bool Stage::waitForText(std::string_view text, float limitSeconds, Where where)
{
    return stepUntil([&] { return sees(text); }, limitSeconds, kFramesPerLook) ||
           fail(fmt::format("\"{}\" is not on screen after {} s.", text, limitSeconds), where);
}

bool Stage::tapOneOf(const std::function<finger::Targets()>& search, std::string_view description, Where where)
{
    finger::Press press;
    // The search runs anew for each try, so nodes that appear or vanish meanwhile are taken into
    // account. `press` outlives the lambda: after a success it holds where the finger is down,
    // after a failure the last try's problem for the message.
    if (!stepUntil([&] { return (press = finger::press(search())).point.has_value(); }, kPatienceSeconds,
                   kFramesPerLook))
        return fail(fmt::format("Cannot tap {}: {}.", description, press.problem), where);
    touches::end(*press.point);
    settle();
    return true;
}

bool Stage::tap(std::string_view handler, const Pick& pick, Where where)
{
    return tapOneOf([&] { return finger::withHandler(handler, pick); }, describe(handler, pick), where);
}

bool Stage::tap(Node& node, Where where)
{
    // `targets` holds a reference to the node, which keeps it alive through retries in which
    // frames run.
    return tapOneOf([targets = finger::Targets{{&node}}] { return targets; }, "the node", where);
}

bool Stage::tapText(std::string_view text, Where where)
{
    return tapOneOf([&] { return finger::withText(text); }, fmt::format("the text \"{}\"", text), where);
}

// Taps whatever lies at the point, without a search or a check, and so reports nothing when it
// hits nothing.
void Stage::tapAt(Vec2 point)
{
    touches::begin(point);
    touches::end(point);
    settle();
}

// Looks once, without waiting for what is still easing in, unlike `tap`.
bool Stage::canTap(std::string_view handler, const Pick& pick)
{
    return canReach(finger::withHandler(handler, pick));
}

bool Stage::canTap(Node& node)
{
    return canReach({{&node}});
}

// The finger must already be down at `from`. Each of the 8 moves gets a frame, so a stroke of 80
// advances by 10 per frame.
void Stage::slide(Vec2 from, Vec2 to, int restFrames)
{
    for (int frame = 1; frame <= kSlideFrames; ++frame) {
        touches::move(from + (to - from) * (float(frame) / kSlideFrames));
        step();
    }
    // With 0 the finger lifts straight after the last move, while the content is still at speed;
    // that is what makes a fling.
    step(restFrames);
    touches::end(to);
    settle();
}

void Stage::drag(Vec2 from, Vec2 to)
{
    touches::begin(from);
    slide(from, to, kRestFrames);
}

void Stage::fling(Vec2 from, Vec2 to)
{
    touches::begin(from);
    slide(from, to, 0);
}

/// Drags the content by as much of `shift` as one stroke and the list's ends allow. False when it did not move.
bool Stage::dragList(ScrollView& list, Vec2 shift)
{
    const Rect area = screen::visibleArea(list);
    const Vec2 before = list.offset();
    const Vec2 low = list.minOffset() - before;
    const Vec2 high = list.maxOffset() - before;
    const Size reach = area.size * 0.7f;
    // The inner clamp keeps to the room left before the list's ends, the outer one to 70 % of the
    // visible area. A shift of 1000 with room for 600 in an area 500 high becomes 600 and then
    // 350. The axis across the list is zeroed next.
    Vec2 stroke{std::clamp(std::clamp(shift.x, low.x, high.x), -reach.width, reach.width),
                std::clamp(std::clamp(shift.y, low.y, high.y), -reach.height, reach.height)};
    (list.direction() == Direction::Horizontal ? stroke.y : stroke.x) = 0;
    // Nothing left to scroll in this direction, which ends the loop in `searchList`.
    if (stroke.length() < 1)
        return false;
    // A stroke too short for a drag is lengthened in the same direction: with 6 left to go the
    // finger still moves 24. That can pull the list past its end, so a wait follows the stroke to
    // let it come back.
    const bool overshoots = stroke.length() < kShortestDrag;
    if (overshoots)
        stroke = stroke * (kShortestDrag / stroke.length());

    // Centres the stroke on the visible area, so that a full one of 70 % begins and ends 35 % from
    // the middle, still inside.
    const Vec2 from = area.center() - stroke / 2;
    touches::begin(from);
    // Something else took the touch, and dragging on would move that instead.
    if (!touches::isClaimedBy(list)) {
        touches::cancel();
        return false;
    }
    slide(from, from + stroke, kRestFrames);
    if (overshoots)
        wait(kOpeningSeconds);
    return (list.offset() - before).length() >= 1;
}

bool Stage::searchList(ScrollView& list, std::string_view text)
{
    constexpr float kFar = 1e6f;
    // Positive y moves the content up and negative x moves it left, both towards the end. The
    // second pass goes all the way back, covering what lay before the starting position. A text
    // already in view costs no drag in either pass.
    for (const Vec2 towardsEnd : {Vec2{-kFar, kFar}, Vec2{kFar, -kFar}}) {
        for (int drags = 0; drags < kMaxDragsPerSearch && !textInside(list, text); ++drags) {
            if (!dragList(list, towardsEnd))
                break;
        }
    }
    const Node* found = textInside(list, text);
    // The result is ignored: near an end the list cannot bring the text to the middle, but it is
    // in view all the same.
    if (found)
        dragList(list, screen::visibleArea(list).center() - found->worldBounds().center());
    return found != nullptr;
}

bool Stage::scrollTo(std::string_view text, Where where)
{
    std::vector<RefPtr<ScrollView>> lists;
    const auto findLists = [&] {
        const std::vector<ScrollView*> shown = findAll<ScrollView>();
        // Drawing order reversed, so the list on top is searched first. The references keep the
        // lists alive while the search runs frames.
        lists.assign(shown.rbegin(), shown.rend());
        std::erase_if(lists, [this](const auto& list) { return !canTap(*list); });
        return !lists.empty();
    };
    // A timeout needs no handling here: `lists` is then empty, `any_of` gives false, and the
    // message speaks of 0 lists.
    stepUntil(findLists, kPatienceSeconds, kFramesPerLook);
    return std::ranges::any_of(lists, [&](const auto& list) { return searchList(*list, text); }) ||
           fail(fmt::format("None of the {} lists within reach has \"{}\".", lists.size(), text), where);
}

bool Stage::type(std::string_view text, Where where)
{
    if (!keyboard::isActive())
        return fail("Cannot type: nothing has the keyboard.", where);
    keyboard::type(text);
    settle();
    return true;
}

void Stage::press(keyboard::Key key)
{
    keyboard::press(key);
    settle();
}

bool Stage::fill(int nth, std::string_view text, Where where)
{
    if (!tapOneOf([nth] { return finger::editBoxes(nth); }, fmt::format("edit box {}", nth), where))
        return false;
    for (const EditBox* box : findAll<EditBox>()) {
        if (!box->isEditing())
            continue;
        // Backspace deletes backwards, so the cursor goes behind the text first. The number of
        // presses is fixed before the first one shortens the text.
        keyboard::press(keyboard::Key::End);
        for (std::size_t left = box->text().size(); left > 0; --left)
            keyboard::press(keyboard::Key::Backspace);
    }
    return type(text, where);
}

// Leaves out hidden nodes only; those that are covered, transparent or off screen stay in.
std::vector<Node*> Stage::shownNodes()
{
    screen::Nodes nodes = screen::nodes();
    std::erase_if(nodes, [](const Node* node) { return !node->isShown(); });
    return nodes;
}

std::vector<std::string> Stage::texts()
{
    std::vector<std::string> result;
    for (screen::Text& each : screen::texts())
        result.push_back(std::move(each.text));
    return result;
}

bool Stage::sees(std::string_view text)
{
    return !screen::nodesShowing(text).empty();
}

bool Stage::expectText(std::string_view text, Where where)
{
    return waitForText(text, kPatienceSeconds, where);
}

// Looks once and does not wait, so a text that is still on its way out fails the test.
bool Stage::expectNoText(std::string_view text, Where where)
{
    return !sees(text) || fail(fmt::format("\"{}\" is on screen.", text), where);
}

void Stage::expectError(std::string_view part, Where where)
{
    m_errors->expect(part, where);
}

std::vector<std::string> Stage::takeErrors()
{
    return m_errors->take();
}

void Stage::tolerateErrors()
{
    m_errors->tolerate();
}

void Stage::shot(std::string_view name, Where where)
{
    // The result is ignored: after 5 s the picture is taken even if the transition still runs.
    stepUntil([] { return !scenes::isInTransition(); }, 5 * kPatienceSeconds);
    wait(kOpeningSeconds);
    shotNow(name, where);
}

void Stage::shotNow(std::string_view name, Where where)
{
    const std::string path = fmt::format("{}../shots/{}/{}.png", files::executableFolder(), testLabel(), name);
    if (!m_runtime->saveScreenshot(path))
        fail(fmt::format("Cannot save {}.", path), where);
}

// The failure does not stop the test, so callers pass the false on. Returning it allows `condition
// || fail(...)`.
bool Stage::fail(std::string_view problem, Where where)
{
    ADD_FAILURE_AT(where.file_name(), int(where.line())) << problem << "\n" << screen::describe();
    return false;
}

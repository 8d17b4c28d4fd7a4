// A player who taps, drags, turns the wheel and presses keys at random, on a link that drops, withholds replies and
// sends some late. The game never crashes, and the way home is never more than a few taps away.

#include "Engine/app/Runtime.h"
#include "Engine/gfx/Bitmap.h"
#include "Engine/scene/Scenes.h"
#include "Engine/scene/Touch.h"
#include "Engine/services/Files.h"
#include "Engine/ui/Control.h"
#include "Sandbox/net/Errors.h"
#include "Tests/Faults/common/Run.h"
#include "Tests/Faults/common/WayHome.h"
#include "Tests/Support/stage/Screen.h"

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <set>

namespace {

constexpr int kSeeds = 4;
/// 20,000 gestures in all.
constexpr int kGesturesPerSeed = 5000;
// The last round of each 250 is the way home: gestures 249, 499 and so on, 20 times in 5000.
constexpr int kGesturesBetweenWaysHome = 250;
constexpr int kTapsHome = 30;
/// Out of a thousand gestures: how often the link drops, and how often a reply is held back.
constexpr int kDropsPerThousand = 4;
constexpr int kHoldsPerThousand = 15;
/// A held-back reply comes after up to this many gestures, or never.
constexpr int kLongestHold = 40;

/// Small pictures of the different screens that the player saw, in one image.
class ContactSheet {
public:
    static constexpr int kColumns = 8;
    static constexpr int kMost = 64;
    static constexpr int kWidth = 90;
    static constexpr int kHeight = 135;

    void look(Pilot& player)
    {
        // Screens are told apart by their description. The size is checked first, so after 64
        // pictures nothing more is described or captured. A screen whose capture is empty is not
        // tried again.
        if (m_pictures.size() >= kMost || !m_seen.insert(screen::describe()).second)
            return;
        const engine::Bitmap shot = player.runtime().capture();
        if (!shot.isEmpty())
            m_pictures.push_back(shot.scaled(shot.area(), kWidth, kHeight));
    }

    bool save(const std::string& path) const
    {
        // Rounds up: 9 pictures make (9 + 7) / 8 = 2 rows. Without pictures it gives 0, and the
        // sheet is still made one row high.
        const int rows = (int(m_pictures.size()) + kColumns - 1) / kColumns;
        engine::Bitmap sheet(kColumns * kWidth, std::max(rows, 1) * kHeight, engine::color::Black);
        for (std::size_t index = 0; index < m_pictures.size(); ++index) {
            const int left = int(index) % kColumns * kWidth;
            const int top = int(index) / kColumns * kHeight;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < kWidth; ++x)
                    sheet.set(left + x, top + y, m_pictures[index].at(x, y));
            }
        }
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        return sheet.savePng(path);
    }

private:
    std::set<std::string> m_seen;
    std::vector<engine::Bitmap> m_pictures;
};

class RandomPlayer : public testing::TestWithParam<int> {
protected:
    // m_seed must stay declared before the other two, which are built from it. One generator feeds
    // gestures, targets and trouble, so one more draw anywhere changes what follows for a given
    // seed.
    RandomPlayer() : m_seed(faults::seed(9001 + sandbox::u64(GetParam()))), m_trace(m_seed), m_random(m_seed) {}

    engine::Vec2 anywhere()
    {
        const engine::Size size = engine::screenSize();
        // Whole points from 0 to one below the size. A screen without extent counts as one point
        // wide and high, which keeps the modulo valid.
        return {float(m_random() % std::max(int(size.width), 1)), float(m_random() % std::max(int(size.height), 1))};
    }

    /// Some control on screen, or a point anywhere.
    std::pair<engine::Vec2, std::string> target()
    {
        std::vector<engine::Control*> controls;
        for (engine::Node* node : screen::nodes()) {
            auto* control = engine::as<engine::Control>(node);
            if (control && control->isEnabled() && !screen::visibleArea(*control).size.isEmpty())
                controls.push_back(control);
        }
        // Without controls no number is drawn for this choice. With them, about one tap in five
        // still goes to a random point.
        if (controls.empty() || m_random() % 5 == 0)
            return {anywhere(), "somewhere"};
        engine::Control* control = controls[m_random() % controls.size()];
        // The name goes into the result as a string, so the caller need not touch the control
        // after the tap, which may have removed it.
        return {screen::visibleArea(*control).center(), control->handlerName()};
    }

    /// One gesture, and what it was.
    std::string gesture(Pilot& player)
    {
        const auto roll = m_random() % 100;
        // Out of 100: 65 taps, 15 drags or flings, 10 turns of the wheel, 10 keys or typing.
        if (roll < 65) {
            const auto [point, what] = target();
            player.tapAt(point);
            return fmt::format("tap on {} at ({}, {})", what, point.x, point.y);
        }
        if (roll < 80) {
            const engine::Vec2 from = anywhere();
            const engine::Vec2 to = anywhere();
            m_random() % 2 ? player.drag(from, to) : player.fling(from, to);
            return fmt::format("drag from ({}, {}) to ({}, {})", from.x, from.y, to.x, to.y);
        }
        if (roll < 90) {
            const engine::Vec2 at = anywhere();
            // 0 to 6 less 3 gives -3 to 3. The conversion to int comes first, as the unsigned
            // number would wrap below zero.
            const float notches = float(int(m_random() % 7) - 3);
            engine::touches::wheel(at, notches);
            player.settle();
            return fmt::format("wheel turned {} at ({}, {})", notches, at.x, at.y);
        }
        using engine::keyboard::Key;
        constexpr Key kKeys[] = {Key::Backspace, Key::Delete, Key::Left,   Key::Right,
                                 Key::Home,      Key::End,    Key::Return, Key::Escape};
        const Key key = kKeys[m_random() % std::size(kKeys)];
        // Typing needs a receiver; without one a key is pressed whatever the draw says.
        if (m_random() % 2 || !engine::keyboard::receiver()) {
            player.press(key);
            return fmt::format("key {}", int(key));
        }
        player.type("Zq 9");
        return "typing";
    }

    /// Now and then the link drops, or a reply is held back, to come late or never.
    std::string trouble(Pilot& player)
    {
        // Rolls 0 to 3 drop the link, 4 to 18 hold a reply back and the rest do nothing: about 20
        // drops and 75 held replies in 5000 gestures.
        const auto roll = m_random() % 1000;
        if (roll < kDropsPerThousand) {
            player.sandbox().dropLink();
            return "link dropped";
        }
        if (roll >= kDropsPerThousand + kHoldsPerThousand)
            return {};
        const std::vector<faults::NamedMessage>& table = faults::messageTable();
        const faults::NamedMessage& reply = table[m_random() % table.size()];
        player.sandbox().withholdNext(reply.id);
        // From 1 to 40 gestures ahead, as the release for this gesture has been checked already. A
        // later hold replaces the number, and a round spent on the way home skips the check, so
        // the planned release may not happen.
        m_releaseAt = m_gesture + 1 + int(m_random() % kLongestHold);
        return fmt::format("{} held back", reply.name);
    }

    sandbox::u64 m_seed;
    faults::Trace m_trace;
    std::mt19937_64 m_random;
    int m_gesture = 0;
    int m_releaseAt = -1;
};

TEST_P(RandomPlayer, NeverCrashesAndAlwaysFindsTheWayHome)
{
    const sandbox::u64 steps = faults::setting("MIRAVO_FAULT_STEPS");
    const int gestures = steps ? int(steps) : kGesturesPerSeed;
    Pilot player(Start::Veteran, {.seed = m_seed, .keepReceived = false});
    ContactSheet sheet;
    std::set<std::string> sandboxErrors;
    int failures = 0;

    for (m_gesture = 0; m_gesture < gestures && failures < 3; ++m_gesture) {
        // The number of rounds includes this one, so a replay with the same seed ends right here.
        const std::string replay = fmt::format("MIRAVO_FAULT_STEPS={}", m_gesture + 1);
        if (m_gesture % kGesturesBetweenWaysHome == kGesturesBetweenWaysHome - 1) {
            m_trace.step(fmt::format("the way home after gesture {}", m_gesture), replay);
            if (faults::goHome(player, kTapsHome) < 0) {
                ++failures;
                ADD_FAILURE() << "The player could not get home in " << kTapsHome << " taps\n"
                              << screen::describe() << "\nReplay with: " << m_trace.replayCommand();
            }
            continue;
        }
        if (m_gesture == m_releaseAt)
            player.sandbox().sendWithheld();
        const std::string problem = trouble(player);
        if (!problem.empty())
            fmt::print("Gesture {}: {}\n", m_gesture, problem);
        // Recorded before the gesture, so that a crash inside it still leaves the step and its
        // replay; what the gesture was is known only afterwards.
        m_trace.step(fmt::format("gesture {}: {}", m_gesture, problem), replay);
        const std::string what = gesture(player);
        m_trace.step(fmt::format("gesture {}: {}{}{}", m_gesture, what, problem.empty() ? "" : ", ", problem), replay);
        // A reply that never came may be logged; the client's requests must still be readable.
        player.takeErrors();
        // Kept in a set, so an error that comes back is printed once at the end.
        for (std::string& error : sandbox::takeErrors())
            sandboxErrors.insert(std::move(error));
        // A failure stays set for the rest of the test, so later gestures add to the count too. If
        // the first failed check comes at gesture 100, the message is added there, the count
        // reaches 3 at gesture 102 and the loop ends.
        if (testing::Test::HasFatalFailure() || (HasFailure() && failures++ == 0))
            ADD_FAILURE() << "At: " << m_trace.currentStep() << "\nReplay with: " << m_trace.replayCommand();
        if (m_gesture % 20 == 0)
            sheet.look(player);
    }
    for (const std::string& error : sandboxErrors)
        fmt::print(stderr, "The sandbox could not answer: {}\n", error);
    EXPECT_TRUE(
        sheet.save(fmt::format("{}../shots/faults/random-player-{}.png", engine::files::executableFolder(), m_seed)));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer, testing::Range(0, kSeeds));

} // namespace

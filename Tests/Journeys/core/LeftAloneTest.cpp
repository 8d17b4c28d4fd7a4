#include "Engine/app/Runtime.h"
#include "Engine/loop/Loop.h"
#include "Engine/scene/Node.h"
#include "Game/core/function/FunctionType.h"
#include "Game/core/net/NetIds.h"
#include "Game/core/net/Requests.h"
#include "Game/shell/home/QOR_HomeNodeBanner.h"
#include "Game/social/mail/QOR_MailLayerMain.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr float kAloneSeconds = 45;
constexpr double kBeatSeconds = 10;
/// A frame of the real loop at its quickest.
constexpr double kFrame = 1.0 / 60;
/// What adding up the frames' seconds in floats may lose or gain.
constexpr double kRounding = 2e-3;

/// Leaves the game alone on the real loop, and gives the moments at which the sandbox heard a heartbeat.
std::vector<double> beatsLeftAlone(Pilot& player, float seconds)
{
    std::vector<double> beats;
    std::size_t heard = player.sandbox().requests(net::msg::Heartbeat).size();
    player.leaveAlone(seconds, [&](double passed) {
        const std::size_t now = player.sandbox().requests(net::msg::Heartbeat).size();
        beats.insert(beats.end(), now - heard, passed);
        heard = now;
    });
    return beats;
}

void expectBeatsEveryTenSecondsAndTheServersClockInStep(Pilot& player)
{
    const u32 before = serverTime();
    const std::vector<double> beats = beatsLeftAlone(player, kAloneSeconds);
    ASSERT_GE(beats.size(), 4u);
    for (std::size_t i = 1; i < beats.size(); ++i) {
        EXPECT_NEAR(beats[i] - beats[i - 1], kBeatSeconds + kFrame / 2, kFrame / 2 + kRounding) << i;
    }
    EXPECT_NEAR(double(serverTime() - before), kAloneSeconds, 1.5);
}

TEST(LeftAlone, AnOpenWindowKeepsTheHeartbeatAndTheServersClockOnTheWallClock)
{
    Pilot player(Start::Veteran);
    ASSERT_TRUE(player.open(FunctionType::Mail));
    player.window<QOR_MailLayerMain>();
    expectBeatsEveryTenSecondsAndTheServersClockInStep(player);
    // As in a battle at double speed.
    engine::loop::setTimeScale(2);
    expectBeatsEveryTenSecondsAndTheServersClockInStep(player);
    engine::loop::setTimeScale(1);
}

TEST(LeftAlone, AMinimisedWindowDrawsNothingButBeatsAndKeepsTheClock)
{
    Pilot player(Start::Veteran);
    player.runtime().setInBackground(true);
    expectBeatsEveryTenSecondsAndTheServersClockInStep(player);
    // Home went on moving, unseen.
    EXPECT_TRUE(player.runtime().sceneMayHaveChanged());
    player.runtime().setInBackground(false);
    player.leaveAlone(0.1f);
    EXPECT_FALSE(player.runtime().sceneMayHaveChanged());
}

TEST(LeftAlone, HomeTurnsItsBannerEveryFiveSecondsAndItsLoopsKeepMoving)
{
    Pilot player(Start::Veteran);
    const auto& banner = player.window<QOR_HomeNodeBanner>();
    std::vector<double> turns;
    int page = banner.currentPage();
    // The seconds of the twenty in which something on screen changed.
    std::set<int> moving;
    std::uint64_t changes = Node::changeCount();
    player.leaveAlone(20, [&](double passed) {
        if (std::exchange(page, banner.currentPage()) != page)
            turns.push_back(passed);
        if (std::exchange(changes, Node::changeCount()) != changes)
            moving.insert(int(passed));
    });
    ASSERT_GE(turns.size(), 3u);
    for (std::size_t i = 1; i < turns.size(); ++i)
        EXPECT_NEAR(turns[i] - turns[i - 1], 5, kFrame + kRounding) << i;
    EXPECT_EQ(moving.size(), 20u);
    player.shot("home_left_alone");
}

} // namespace

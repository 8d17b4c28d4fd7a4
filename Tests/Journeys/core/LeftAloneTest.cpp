#include "Engine/app/Runtime.h"
#include "Engine/scene/Node.h"
#include "Game/core/function/FunctionType.h"
#include "Game/core/net/NetIds.h"
#include "Game/core/net/Requests.h"
#include "Game/social/mail/QOR_MailLayerMain.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gtest/gtest.h>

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

} // namespace

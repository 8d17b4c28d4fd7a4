/*
 * Checks the level and VIP gates, and that feedback is sent only when both of its texts are filled
 * in. One helper asks the gates in a fixed order and collects their messages, so a test can
 * compare the whole list before and after the role changes. The feedback test reads the raw
 * request bytes back from the sandbox.
 */
#include "Sandbox/features/shell/Gates.h"

#include "Game/core/role/RoleIds.h"
#include "Game/shell/gates/QOR_GameController.h"
#include "Tests/Support/pilot/Pilot.h"

#include <gmock/gmock.h>

namespace {

using sandbox::Bytes;
using testing::ElementsAre;

/// Why each gate refuses, or "" where it is open: speed, chat, sweep, and the difficulties 1 to 4.
std::vector<std::string> refusals()
{
    const auto& gates = instance<QOR_GameController>();
    std::vector<std::string> reasons;
    QOR_ResultDetail detail;
    // The gate call is the argument, so it has filled detail before this body reads it. All calls
    // share that one detail, so a gate that passes must also clear the message left by the refusal
    // before it.
    const auto note = [&](bool passed) {
        EXPECT_EQ(detail.code, passed ? 0 : 1);
        reasons.push_back(detail.message);
    };
    note(gates.getBattleSpeedUpRestrictDetail(detail));
    note(gates.getChatRestrictDetail(detail));
    note(gates.getSweepRestrictDetail(detail));
    for (const int difficulty : {1, 2, 3, 4})
        note(gates.getAbsolvedRestrictDetail(difficulty, detail));
    return reasons;
}

TEST(Gates, OpenByLevelOrEarlierByVipLevel)
{
    Pilot player(Start::NewPlayer, {.adjust = [](sandbox::Player& p) {
                     // Each pair is a VIP level and a role level, and VIP 0 leaves only the level:
                     // {0, 10} reads "Opens at level 10." The single numbers belong to
                     // difficulties 2, 3 and 4; difficulty 1 has none and is open.
                     p.state<sandbox::Gates>() = {{3, 30}, {0, 10}, {4, 31}, 11, 300, 12};
                 }});
    EXPECT_THAT(refusals(), ElementsAre("Opens at level 30, or with VIP 3.", "Opens at level 10.",
                                        "Opens at level 31, or with VIP 4.", "", "Opens at level 11.",
                                        "Opens at level 300.", "Opens at level 12."));

    // VIP 3 opens speed although level 11 is below 30, but not the sweep, which asks for VIP 4.
    // Level 11 opens difficulty 2 exactly at its limit.
    player.sandbox().push(role::msg::VipLevel, u8{3});
    player.adjust([](sandbox::Player& p) { p.setLevel(11); });
    EXPECT_THAT(refusals(), ElementsAre("", "", "Opens at level 31, or with VIP 4.", "", "", "Opens at level 300.",
                                        "Opens at level 12."));
}

TEST(Gates, FeedbackNeedsBothTexts)
{
    Pilot player(Start::Veteran);
    EXPECT_TRUE(instance<QOR_GameController>().getFeedbackOpen());

    player.sandbox().replyNext(10134, 10135, u8{1});
    QOR_GameController::send_feedback("", "c");
    QOR_GameController::send_feedback("t", "");
    QOR_GameController::send_feedback("t", "hi");
    player.settle();
    // The two calls with an empty text send nothing. Each text follows its length in two bytes,
    // high byte first.
    EXPECT_THAT(player.sandbox().requests(10134), ElementsAre(Bytes{0, 1, 't', 0, 2, 'h', 'i'}));
}

} // namespace

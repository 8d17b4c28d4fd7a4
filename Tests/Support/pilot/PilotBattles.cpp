/*
 * Steers the sandbox's side of a journey and plays battles through to their result. A fight's
 * outcome has to be decided before it begins; finishBattle then waits for the replay, skips it if
 * allowed and waits for its end, and leaveBattle taps the button that fits the outcome.
 */
#include "Game/battle/replay/QOR_BattleLayerMain.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Sandbox/world/Fight.h"
#include "Tests/Support/pilot/Pilot.h"

namespace {

constexpr float kEntryLimit = 10;
constexpr float kBattleLimit = 600;

} // namespace

void Pilot::adjust(const std::function<void(sandbox::Player&)>& change)
{
    m_sandbox.adjust(change);
    settle();
}

void Pilot::leaveBattle(bool won, Where where)
{
    finishBattle(where);
    tap(won ? "onOkClicked" : "onCenterClicked", {}, where);
    wait(1.5f);
}

void Pilot::decideNextFight(bool win)
{
    m_sandbox.adjustWorld([win](sandbox::World& world) { sandbox::decideNextFight(world, win); });
}

void Pilot::finishBattle(Where where)
{
    // The reference keeps the layer alive while frames pass.
    const RefPtr<QOR_BattleLayerMain> field = &window<QOR_BattleLayerMain>(where);
    if (!waitUntil([&] { return field->isReplaying(); }, kEntryLimit, where))
        return;
    const RefPtr<QOR_BattleScene> battle = engine::as<QOR_BattleScene>(&scene());
    // The prologue offers its skip button only after a while.
    if (battle->getBattleInfo()->getCanSkipBattle()) {
        // Looks once a second, at most ten times. The tap follows regardless, so a missing button
        // surfaces there.
        for (int second = 0; second < kEntryLimit && !canTap("onSkipClicked") && !canTap("goMainMenu"); ++second)
            wait(1);
        tap(canTap("goMainMenu") ? "goMainMenu" : "onSkipClicked", {}, where);
    }
    waitUntil([&] { return battle->isOver(); }, kBattleLimit, where);
    step();
    waitUntil([] { return !engine::scenes::isInTransition(); }, kEntryLimit, where);
    settle();
}

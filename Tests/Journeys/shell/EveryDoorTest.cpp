// Every feature that the registry knows is reached by taps from the home screen, so that a new one without a door
// fails here.

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/shell/entrance/EntranceWindow.h"
#include "Tests/Support/pilot/Pilot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using enum FunctionType;

/// Every type that names a feature, in the order of their numbers.
constexpr FunctionType kTypes[] = {Home,
                                   Formation,
                                   Absolved,
                                   StoreHouse,
                                   Friend,
                                   Compose,
                                   Shop,
                                   Toy,
                                   World,
                                   StoreHouseEquip,
                                   Sign,
                                   Activity,
                                   VipGift,
                                   RechargeShop,
                                   ChangeCoin,
                                   Gift,
                                   LevelRush,
                                   ActivityLogin,
                                   RechargeRanking,
                                   ActivityFortuneCat,
                                   ActivityEgg,
                                   ActivityFund,
                                   UnlockPreview,
                                   Partner,
                                   Task,
                                   Mail,
                                   HandBook,
                                   Dinner,
                                   TacticalDeploymentTroops,
                                   Family,
                                   Ranking,
                                   AprCard,
                                   CheckCase,
                                   WorldBoss,
                                   Pvp,
                                   PerfectRace,
                                   BattleCoin,
                                   TrainerRoad,
                                   Crusade,
                                   ItemShop,
                                   BadgeShop,
                                   TreasureShop,
                                   Chat,
                                   BattleDaily,
                                   Achievement};

/// Whether the feature is the current one, or a window of its own, not its entrance, is on show.
bool showsWindowOf(Pilot& player, FunctionType type)
{
    if (QOR_FunctionManager::getInstance()->getCurrentFunction() == type)
        return true;
    for (QOR_FunctionWindow* window : player.findAll<QOR_FunctionWindow>()) {
        const QOR_Function* controller = window->getTargetFunction();
        if (controller && controller->getFunctionType() == type && !engine::as<EntranceWindow>(window))
            return true;
    }
    return false;
}

std::vector<int> numbers()
{
    std::vector<int> numbers;
    for (const FunctionType type : kTypes)
        numbers.push_back(int(type));
    return numbers;
}

/// By number, which names each case.
class EveryDoor : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Doors, EveryDoor, testing::ValuesIn(numbers()),
                         [](const auto& type) { return std::to_string(type.param); });

} // namespace

TEST_P(EveryDoor, TapsFromHomeOpenTheFeature)
{
    // A veteran finds every event running, the eggs and the cat too: the whole row of them has doors at once.
    Pilot player(Start::Veteran);
    const auto type = FunctionType(GetParam());
    auto& registry = *QOR_FunctionManager::getInstance();
    if (!registry.getFunctionByType(type))
        GTEST_SKIP() << "no controller";

    ASSERT_TRUE(player.open(type));
    EXPECT_TRUE(showsWindowOf(player, type));
    player.shot(fmt::format("door_{}", int(type)));
}

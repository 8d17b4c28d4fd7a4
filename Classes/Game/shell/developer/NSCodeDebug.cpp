/*
 * Builds scenes for a developer in place of the usual start: one runs the class generator and
 * shows a rule window, the other replays a recorded battle. The settings supply the output folder
 * and the record, and when they name neither, both functions still return a scene.
 */
#include "Game/shell/developer/NSCodeDebug.h"

#include "Engine/services/Host.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/battle/result/QOR_ResultChanllengeProxy.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/dialogs/QOR_LayerFunctionRule.h"
#include "Game/core/loader/QOR_DataCenter.h"
#include "Game/shell/developer/CcbWindowClass.h"

#include <fstream>

namespace NSCodeDebug {

RefPtr<engine::Scene> scene()
{
    // Comes first, so that the tables are loaded before the rule window is created.
    instance<QOR_DataCenter>().loadNativeData();
    const auto scene = make<engine::Scene>();
    generalCode();
    scene->addChild(QOR_LayerFunctionRule::create(FunctionType::PerfectRace));
    return scene;
}

void generalCode()
{
    const std::string& folder = engine::host().settings().developerFolder;
    // The settings choose only the folder, which must end in its separator because the file name
    // is appended directly.
    if (!folder.empty())
        CcbWindowClass::generatClass("QOR_FamilyBattleLayerReward", "res/family_layer_battle_reward.ccbi", folder);
}

RefPtr<engine::Scene> battle_record()
{
    constexpr u32 kSampleReward = 10;
    const engine::LaunchSettings& settings = engine::host().settings();
    // Text mode would translate line ends on some platforms and so change the record's bytes.
    std::ifstream file(settings.developerRecord, std::ios::binary);
    if (!file)
        return make<engine::Scene>();

    const auto record = make<QOR_BattleData>();
    record->load(file);
    const auto proxy = std::make_shared<QOR_ResultChanllengeProxy>();
    // Coin and reputation are sample figures of 10 each, not values read from the record.
    proxy->setCoin(kSampleReward);
    proxy->setReputation(kSampleReward);
    return showBattle(make<QOR_BattleInfo>(record, BattleType::Campaign, settings.developerRecordTitle,
                                           getMsg(battle::text::OwnSide)),
                      proxy);
}

} // namespace NSCodeDebug

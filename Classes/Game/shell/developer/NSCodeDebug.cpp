#include "Game/shell/developer/NSCodeDebug.h"

#include "Engine/services/Host.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/dialogs/QOR_LayerFunctionRule.h"
#include "Game/core/loader/QOR_DataCenter.h"
#include "Game/shell/developer/CcbWindowClass.h"

namespace NSCodeDebug {

RefPtr<engine::Scene> scene()
{
    instance<QOR_DataCenter>().loadNativeData();
    const auto scene = make<engine::Scene>();
    generalCode();
    scene->addChild(QOR_LayerFunctionRule::create(FunctionType::PerfectRace));
    return scene;
}

void generalCode()
{
    const std::string& folder = engine::host().settings().developerFolder;
    if (!folder.empty())
        CcbWindowClass::generatClass("QOR_FamilyBattleLayerReward", "res/family_layer_battle_reward.ccbi", folder);
}

} // namespace NSCodeDebug

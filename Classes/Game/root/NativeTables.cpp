// The configuration tables, in the order in which they are loaded and dropped. A comment in the list keeps the place
// of a table that the client does not have.

#include "Game/arena/titles/QOR_TitleManager.h"
#include "Game/battle/campaign/QOR_AbsolvedLayerMain.h"
#include "Game/battle/campaign/config/QOR_AbsolvedConfigure.h"
#include "Game/battle/daily/QOR_BattleDailyData.h"
#include "Game/battle/expedition/QOR_CrusadeConfigure.h"
#include "Game/battle/record/QOR_ActionData.h"
#include "Game/battle/road/QOR_TrainerRoadConfigure.h"
#include "Game/battle/story/QOR_SynopsisConfig.h"
#include "Game/commerce/recharge/QOR_BuyTimesManager.h"
#include "Game/commerce/recharge/QOR_RechargeSystem.h"
#include "Game/commerce/shop/QOR_ShopTemplateData.h"
#include "Game/commerce/sign/QOR_SignTomorrowData.h"
#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/loader/QOR_DataCenter.h"
#include "Game/core/tables/QOR_Attribute.h"
#include "Game/core/tables/QOR_GlobalPicData.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/tables/QOR_LocalConfig.h"
#include "Game/core/text/QOR_MessageTemplateData.h"
#include "Game/family/guild/QOR_FamilyConfigure.h"
#include "Game/items/data/QOR_ItemLevelUpCostData.h"
#include "Game/items/data/QOR_ItemRankCostCoin.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/items/data/QOR_SuitEquipmentData.h"
#include "Game/partners/data/QOR_DestinyData.h"
#include "Game/partners/data/QOR_PartnerSkillData.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/partners/data/QOR_RankCost.h"
#include "Game/partners/formation/QOR_FormationConfigure.h"
#include "Game/partners/starup/QOR_UpgradeDataConfig.h"
#include "Game/shell/functions/QOR_FunctionConfigure.h"
#include "Game/shell/functions/QOR_FunctionUnlockManager.h"
#include "Game/shell/gates/QOR_GameController.h"
#include "Game/shell/home/QOR_LayerHomeData.h"
#include "Game/shell/payment/QOR_IAPOLManager.h"
#include "Game/shell/preview/QOR_UnlockPreviewConfig.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"
#include "Game/shell/update/QOR_ResourcesPackageUpdate.h"
#include "Game/shell/world/QOR_WorldLayerMain.h"
#include "Game/social/broadcast/QOR_SystemRemoteMsg.h"

namespace {

// Plain function pointers are enough because the lambdas below capture nothing. That is what lets
// the whole list be constexpr, with no table made before its load is called.
struct Table {
    void (*load)();
    /// Null for a table that its next load overwrites.
    void (*drop)() = nullptr;
};

// For a table that is made empty and filled by a separate load(). Dropping destroys the object, so
// the next load starts with a new one and cannot add to old rows.
template <class T>
constexpr Table table()
{
    return {[] { instance<T>().load(); }, QOR_Singleton<T>::destroyInstance};
}

/// A table whose constructor loads it: made when absent, as the launch has it, and loaded only once.
template <class T>
constexpr Table tableLoadedWhenMade()
{
    // A new object has already loaded itself, and calling load() on it too would read the table
    // twice. After a drop the second branch runs, unless an earlier entry of the list has made the
    // table again while loading.
    return {[] {
                if (QOR_Singleton<T>::getInstanceIfAlive())
                    instance<T>().load();
                else
                    instance<T>();
            },
            QOR_Singleton<T>::destroyInstance};
}

// A table that reads another one while loading has to stand after it. Dropping goes through the
// list in the same direction, not in reverse, so a table must not need an earlier one while it is
// destroyed. QOR_IAPOLManager, QOR_Attribute and QOR_UpgradeDataConfig have no drop and keep their
// contents until the next load.
constexpr Table kTables[] = {
    table<QOR_UnlockPreviewConfig>(),
    table<QOR_FunctionUnlockManager>(),
    table<QOR_FamilyConfigure>(),
    tableLoadedWhenMade<QOR_MessageTemplateData>(),
    table<QOR_SystemAudio>(),
    {[] { QOR_IAPOLManager::getInstance()->reloadConfig(); }},
    table<QOR_SystemRemoteMsg>(),
    table<QOR_TitleManager>(),
    table<QOR_SynopsisConfig>(),
    table<QOR_SuitEquipmentData>(),
    table<QOR_FunctionConfigure>(),
    table<QOR_IconDecorationData>(),
    table<QOR_ActionData>(),
    {[] { QOR_Attribute::load(); }},
    table<QOR_ItemTemplateData>(),
    table<QOR_PartnerTemplateData>(),
    table<QOR_DestinyData>(),
    table<QOR_PartnerSkillData>(),
    table<QOR_RankCost>(),
    table<QOR_ItemRankCostCoin>(),
    table<QOR_ItemLevelUpCostData>(),
    table<QOR_FormationConfigure>(),
    table<QOR_ShopTemplateData>(),
    table<QOR_TrainerRoadConfigure>(),
    table<QOR_RechargeSystem>(),
    table<QOR_LocalConfig>(),
    table<QOR_AbsolvedConfigure>(),
    table<QOR_BuyTimesManager>(),
    table<QOR_TutorialManager>(),
    table<QOR_CrusadeConfigure>(),
    {[] { instance<QOR_UpgradeDataConfig>().load(); }},
    table<QOR_SignTomorrowData>(),
    table<QOR_GlobalPicData>(),
    table<QOR_LayerHomeData>(),
    table<QOR_BattleDailyData>(),
};

/// What the last player chose must not carry over to the next.
void resetRememberedChoices()
{
    QOR_ResourcesPackageUpdate::removeVersionCache();
    // These static members belong to no instance, so destroying the stores and tables does not set
    // them back.
    QOR_WorldLayerMain::m_nLastFunction = FunctionType::CheckCase;
    QOR_AbsolvedLayerMain::m_nDifficulty = campaign::Difficulty::Normal;
    // This makes the controller when it is absent, so one exists again after this call even if
    // destroyLoadingInstance has just removed it.
    instance<QOR_GameController>().setBattleSpeed(QOR_GameController::kNormalSpeed);
}

} // namespace

// Drops everything first, so a repeated call replaces the tables as a first call fills them.
// Pointers to rows taken earlier must not be used afterwards. The tutorial manager is among the
// tables, so this has to run before loadNetworkData, or what that loaded into it would be lost.
void QOR_DataCenter::loadNativeData()
{
    destroyAllNativateData();
    for (const Table& table : kTables)
        table.load();
}

void QOR_DataCenter::destroyAllNativateData()
{
    for (const Table& table : kTables) {
        // An entry without a drop is skipped and stays usable until it is loaded again.
        if (table.drop)
            table.drop();
    }
    resetRememberedChoices();
}

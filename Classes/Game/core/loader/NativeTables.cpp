// The configuration tables, in the order in which they are loaded and dropped.

#include "Game/arena/titles/QOR_TitleManager.h"
#include "Game/battle/campaign/QOR_AbsolvedLayerMain.h"
#include "Game/battle/campaign/config/QOR_AbsolvedConfigure.h"
#include "Game/battle/expedition/QOR_CrusadeConfigure.h"
#include "Game/battle/record/QOR_ActionData.h"
#include "Game/battle/story/QOR_SynopsisConfig.h"
#include "Game/commerce/recharge/QOR_BuyTimesManager.h"
#include "Game/commerce/recharge/QOR_RechargeSystem.h"
#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/loader/QOR_DataCenter.h"
#include "Game/core/tables/QOR_Attribute.h"
#include "Game/core/tables/QOR_GlobalPicData.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/tables/QOR_LocalConfig.h"
#include "Game/core/text/QOR_MessageTemplateData.h"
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

// One step of the list below. Plain function pointers are enough because the lambdas capture
// nothing, and they let the whole list be a constant.
struct Table {
    void (*load)();
    /// Null for a table that its next load overwrites.
    void (*drop)() = nullptr;
};

// Makes the usual entry, for a singleton with a load method: it loads the shared instance and
// drops it by destroying that instance. A class that loads in another way, or that must outlive a
// drop, needs its entry written out in the list.
template <class T>
constexpr Table table()
{
    return {[] { instance<T>().load(); }, QOR_Singleton<T>::destroyInstance};
}

// Loading and dropping both walk this array from front to back, so tables are dropped in loading
// order, not in reverse. A table whose load reads another one has to stand after it. A new entry
// here is picked up by both walks without further changes.
constexpr Table kTables[] = {
    // Unlock preview
    table<QOR_UnlockPreviewConfig>(),
    // Sub-feature unlocks
    table<QOR_FunctionUnlockManager>(),
    // Family
    table<QOR_MessageTemplateData>(),
    table<QOR_SystemAudio>(),
    // Payment list
    {[] { QOR_IAPOLManager::getInstance()->reloadConfig(); }},
    // Broadcasts
    table<QOR_SystemRemoteMsg>(),
    // Titles
    table<QOR_TitleManager>(),
    // Story
    table<QOR_SynopsisConfig>(),
    // Suits
    table<QOR_SuitEquipmentData>(),
    // Functions
    table<QOR_FunctionConfigure>(),
    table<QOR_IconDecorationData>(),
    // Battle actions
    table<QOR_ActionData>(),
    {[] { QOR_Attribute::load(); }},
    // Items
    table<QOR_ItemTemplateData>(),
    // Partners
    table<QOR_PartnerTemplateData>(),
    // Destinies
    table<QOR_DestinyData>(),
    // Skills
    table<QOR_PartnerSkillData>(),
    // Rank costs
    table<QOR_RankCost>(),
    // Item rank costs
    table<QOR_ItemRankCostCoin>(),
    // Item level costs
    table<QOR_ItemLevelUpCostData>(),
    // Formation
    table<QOR_FormationConfigure>(),
    // Shop
    // Trainer road
    // Recharge
    table<QOR_RechargeSystem>(),
    table<QOR_LocalConfig>(),
    // Campaign
    table<QOR_AbsolvedConfigure>(),
    // Bought times
    table<QOR_BuyTimesManager>(),
    // Tutorial
    table<QOR_TutorialManager>(),
    // Expedition
    {[] { instance<QOR_CrusadeConfigure>().load(); }},
    // Star upgrades
    {[] { instance<QOR_UpgradeDataConfig>().load(); }},
    // Tomorrow's sign-in
    table<QOR_GlobalPicData>(),
    // Home
    table<QOR_LayerHomeData>(),
    // Daily battles
};

/// What the last player chose must not carry over to the next.
void resetRememberedChoices()
{
    // These values are held outside the list above, so dropping the tables does not touch them and
    // each has to be put back by hand.
    QOR_ResourcesPackageUpdate::removeVersionCache();
    QOR_WorldLayerMain::m_nLastFunction = FunctionType::CheckCase;
    QOR_AbsolvedLayerMain::m_nDifficulty = campaign::Difficulty::Normal;
    instance<QOR_GameController>().setBattleSpeed(QOR_GameController::kNormalSpeed);
}

} // namespace

// Drops before it loads, so that a repeated call does not load on top of the instances from the
// last one. The drop also resets the remembered choices, so each load of the tables does that too.
void QOR_DataCenter::loadNativeData()
{
    destroyAllNativateData();
    for (const Table& table : kTables)
        table.load();
    // Set only after the last load has returned, so the flag does not report tables that are still
    // being filled.
    m_tablesLoaded = true;
}

// Entries without a drop keep their contents until their next load, although the flag then already
// says that the tables are not loaded.
void QOR_DataCenter::destroyAllNativateData()
{
    for (const Table& table : kTables) {
        // Calling a null function pointer is undefined, and four entries of the list have no drop.
        if (table.drop)
            table.drop();
    }
    resetRememberedChoices();
    m_tablesLoaded = false;
}

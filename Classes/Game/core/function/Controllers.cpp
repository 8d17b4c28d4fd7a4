#include "Game/arena/ladder/QOR_FunctionPvp.h"
#include "Game/arena/ranking/QOR_FunctionRanking.h"
#include "Game/battle/campaign/QOR_FunctionAbsolved.h"
#include "Game/battle/expedition/QOR_FunctionCrusade.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/items/bag/QOR_FunctionStoreHouse.h"
#include "Game/items/bag/QOR_FunctionStoreHouseEquip.h"
#include "Game/items/compose/QOR_FunctionCompose.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/partners/list/QOR_FunctionPartner.h"
#include "Game/shell/home/QOR_FunctionHome.h"
#include "Game/shell/preview/QOR_FunctionUnlockPreview.h"
#include "Game/shell/world/QOR_FunctionWorld.h"
#include "Game/social/mail/QOR_FunctionMail.h"

// Controllers hear of messages and broadcasts in this order.
void QOR_FunctionManager::initFunctions()
{
    // Dinner
    add<QOR_FunctionPartner>();
    // Formation
    add<QOR_FunctionFormation>();
    // Home
    add<QOR_FunctionHome>();
    // StoreHouse
    add<QOR_FunctionStoreHouse>();
    // StoreHouseEquip
    add<QOR_FunctionStoreHouseEquip>();
    // Friend
    // Chat
    // Mail
    add<QOR_FunctionMail>();
    // Shop
    // PerfectRace
    // World
    add<QOR_FunctionWorld>();
    // Compose
    add<QOR_FunctionCompose>();
    // TrainerRoad
    // BattleCoin
    // Pvp
    add<QOR_FunctionPvp>();
    // Sign
    // Absolved
    add<QOR_FunctionAbsolved>();
    // HandBook
    // RechargeRanking
    // WorldBoss
    // Activity
    // Toy
    // ChangeCoin
    // CheckCase
    // VipGift
    // Gift
    // LevelRush
    // ActivityLogin
    // ActivityFortuneCat
    // UnlockPreview
    add<QOR_FunctionUnlockPreview>();
    // ActivityEgg
    // ActivityFund
    // Family
    // Task
    // Achievement
    // TacticalDeploymentTroops
    // Crusade
    add<QOR_FunctionCrusade>();
    // RechargeShop
    // Ranking
    add<QOR_FunctionRanking>();
    // AprCard
    // BattleDaily
}

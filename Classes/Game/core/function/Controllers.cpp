#include "Game/core/function/QOR_FunctionManager.h"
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
    // StoreHouseEquip
    // Friend
    // Chat
    // Mail
    add<QOR_FunctionMail>();
    // Shop
    // PerfectRace
    // World
    add<QOR_FunctionWorld>();
    // Compose
    // TrainerRoad
    // BattleCoin
    // Pvp
    // Sign
    // Absolved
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
    // RechargeShop
    // Ranking
    // AprCard
    // BattleDaily
}

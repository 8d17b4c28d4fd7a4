#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/social/mail/QOR_FunctionMail.h"
#include "Game/partners/list/QOR_FunctionPartner.h"

// Controllers hear of messages and broadcasts in this order.
void QOR_FunctionManager::initFunctions()
{
    // Dinner
    add<QOR_FunctionPartner>();
    // Formation
    add<QOR_FunctionFormation>();
    // Home
    // StoreHouse
    // StoreHouseEquip
    // Friend
    // Chat
    // Mail
    add<QOR_FunctionMail>();
    // Shop
    // PerfectRace
    // World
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

/*
 * Fills the function manager with one controller for each feature. The place of a call is
 * behaviour, not style: a controller that needs what another one does with the same message has to
 * stand after it. Adding a type that is already present is refused, so the recharge shop keeps the
 * earlier place that it got from the shops, and moving its own line changes nothing. Other code
 * finds a controller by its type, as hooks::isJoinedFamily does with findFunction, and has to
 * accept that there may be none.
 */
#include "Game/arena/boss/QOR_FunctionWorldBoss.h"
#include "Game/arena/ladder/QOR_FunctionPvp.h"
#include "Game/arena/ranking/QOR_FunctionRanking.h"
#include "Game/arena/tournament/QOR_PerfectRaceInterface.h"
#include "Game/battle/campaign/QOR_FunctionAbsolved.h"
#include "Game/battle/coin/QOR_FunctionBattleCoin.h"
#include "Game/battle/daily/QOR_FunctionBattleDaily.h"
#include "Game/battle/expedition/QOR_FunctionCrusade.h"
#include "Game/battle/road/QOR_FunctionTrainerRoad.h"
#include "Game/commerce/activity/QOR_FunctionActivity.h"
#include "Game/commerce/coinexchange/QOR_FunctionChangeCoin.h"
#include "Game/commerce/dinner/QOR_FunctionDinner.h"
#include "Game/commerce/egg/QOR_FunctionActivityEgg.h"
#include "Game/commerce/fishing/QOR_FunctionCheckCase.h"
#include "Game/commerce/fortune/QOR_FunctionActivityFortuneCat.h"
#include "Game/commerce/fund/QOR_FunctionActivityFund.h"
#include "Game/commerce/gift/QOR_FunctionGift.h"
#include "Game/commerce/levelrush/QOR_FunctionLevelRush.h"
#include "Game/commerce/login/QOR_FunctionActivityLogin.h"
#include "Game/commerce/monthcard/QOR_FunctionAprCardInterface.h"
#include "Game/commerce/rechargeranking/QOR_FunctionRechargeRanking.h"
#include "Game/commerce/rechargeshop/QOR_FunctionRechargeShop.h"
#include "Game/commerce/shop/QOR_FunctionShop.h"
#include "Game/commerce/sign/QOR_FunctionSign.h"
#include "Game/commerce/summon/QOR_FunctionToy.h"
#include "Game/commerce/task/QOR_FunctionAchievement.h"
#include "Game/commerce/task/QOR_FunctionTask.h"
#include "Game/commerce/vipgift/QOR_FunctionVipGift.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/family/guild/QOR_FunctionFamily.h"
#include "Game/items/bag/QOR_FunctionStoreHouse.h"
#include "Game/items/bag/QOR_FunctionStoreHouseEquip.h"
#include "Game/items/compose/QOR_FunctionCompose.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/partners/handbook/QOR_FunctionHandBook.h"
#include "Game/partners/list/QOR_FunctionPartner.h"
#include "Game/partners/troops/QOR_FunctionTacticalDeploymentTroops.h"
#include "Game/shell/home/QOR_FunctionHome.h"
#include "Game/shell/preview/QOR_FunctionUnlockPreview.h"
#include "Game/shell/world/QOR_FunctionWorld.h"
#include "Game/social/chat/QOR_FunctionChat.h"
#include "Game/social/friends/QOR_FunctionFriend.h"
#include "Game/social/mail/QOR_FunctionMail.h"

// Controllers hear of messages and broadcasts in this order. A comment keeps the place of a feature that the client
// does not have.
void QOR_FunctionManager::initFunctions()
{
    // Hears of everything first, so it cannot count on any other controller having handled the
    // same message.
    add<QOR_FunctionDinner>();
    // Stands before the formation, which therefore hears of a message only after the partner
    // controller has dealt with it.
    add<QOR_FunctionPartner>();
    add<QOR_FunctionFormation>();
    add<QOR_FunctionHome>();
    add<QOR_FunctionStoreHouse>();
    add<QOR_FunctionStoreHouseEquip>();
    add<QOR_FunctionFriend>();
    add<QOR_FunctionChat>();
    add<QOR_FunctionMail>();
    add<QOR_FunctionShop>();
    // Added and called like the other controllers in spite of its name, as is
    // QOR_FunctionAprCardInterface near the end.
    add<QOR_PerfectRaceInterface>();
    add<QOR_FunctionWorld>();
    add<QOR_FunctionCompose>();
    add<QOR_FunctionTrainerRoad>();
    add<QOR_FunctionBattleCoin>();
    add<QOR_FunctionPvp>();
    add<QOR_FunctionSign>();
    add<QOR_FunctionAbsolved>();
    add<QOR_FunctionHandBook>();
    add<QOR_FunctionRechargeRanking>();
    add<QOR_FunctionWorldBoss>();
    add<QOR_FunctionActivity>();
    add<QOR_FunctionToy>();
    add<QOR_FunctionChangeCoin>();
    add<QOR_FunctionCheckCase>();
    add<QOR_FunctionVipGift>();
    add<QOR_FunctionGift>();
    add<QOR_FunctionLevelRush>();
    add<QOR_FunctionActivityLogin>();
    add<QOR_FunctionActivityFortuneCat>();
    add<QOR_FunctionUnlockPreview>();
    add<QOR_FunctionActivityEgg>();
    add<QOR_FunctionActivityFund>();
    add<QOR_FunctionFamily>();
    // Tasks and achievements hear of a message after the features above them, such as the shop and
    // the family, have handled it. The controllers below still have it to come.
    add<QOR_FunctionTask>();
    add<QOR_FunctionAchievement>();
    add<QOR_FunctionTacticalDeploymentTroops>();
    add<QOR_FunctionCrusade>();
    // The shops have made it already: this one is refused.
    add<QOR_FunctionRechargeShop>();
    add<QOR_FunctionRanking>();
    add<QOR_FunctionAprCardInterface>();
    // Hears last: each controller above has already had its turn with the same message.
    add<QOR_FunctionBattleDaily>();
}

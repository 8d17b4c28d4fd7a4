// The stores that hold one account's data, in the three orders in which the loader visits them.

#include "Game/arena/champion/QOR_RaceChampion.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/loader/QOR_DataCenter.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/shell/gates/QOR_GameController.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"
#include "Game/social/chat/QOR_ChatDataCenter.h"
#include "Game/social/notice/QOR_NoticeData.h"

// QOR_TutorialManager is loaded with the stores below but is not destroyed here: it is one of the
// configuration tables and goes with them in destroyAllNativateData.
void QOR_DataCenter::destroyLoadingInstance()
{
    QOR_Singleton<QOR_RoleData>::destroyInstance();
    QOR_Singleton<QOR_PartnerDataCenter>::destroyInstance();
    QOR_Singleton<QOR_ItemDataCenter>::destroyInstance();
    QOR_Singleton<QOR_ChatDataCenter>::destroyInstance();
    QOR_Singleton<QOR_GameController>::destroyInstance();
    QOR_FunctionManager::destroyInstance();
    QOR_Singleton<QOR_NoticeData>::destroyInstance();
    QOR_Singleton<QOR_RaceChampion>::destroyInstance();
}

void QOR_DataCenter::loadNetworkData()
{
    // These two register ahead of the loader, and so have their data by the time it has counted the replies.
    instance<QOR_NoticeData>();
    instance<QOR_RoleData>();
    // The loader has to be listening before the onLoading calls below, or it could miss a reply
    // that it should count.
    registerMsgs();

    instance<QOR_GameController>().onLoading();
    instance<QOR_PartnerDataCenter>().onLoading();
    instance<QOR_RoleData>().onLoading();
    instance<QOR_ItemDataCenter>().onLoading();
    instance<QOR_ChatDataCenter>().onLoading();
    instance<QOR_TutorialManager>().onLoading();
    QOR_FunctionManager::getInstance()->onLoading();
    instance<QOR_RaceChampion>().onLoading();
    send_message_notice();
}

// Speaks to the stores while they still exist, so it has to run before destroyLoadingInstance.
// After that, instance would make new, empty stores only to tell them of their end.
void QOR_DataCenter::tellStoresOfDestruction()
{
    instance<QOR_RoleData>().onDestroy();
    instance<QOR_PartnerDataCenter>().onDestroy();
    instance<QOR_ItemDataCenter>().onDestroy();
    // The chat store is looked up without being made, so nothing happens here when no chat has
    // been loaded.
    if (QOR_ChatDataCenter* chat = instanceIfAlive<QOR_ChatDataCenter>())
        chat->onDestroy();
    instance<QOR_GameController>().onDestroy();
    QOR_FunctionManager::getInstance()->onDestroy();
    instance<QOR_RaceChampion>().onDestroy();
}

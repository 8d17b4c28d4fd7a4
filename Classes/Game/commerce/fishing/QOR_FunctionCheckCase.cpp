/*
 * Connects fishing with the server, the page and the world map. A cast goes out as a bare request
 * whose reply the page handles itself; the one answer kept here is the VIP limit for automatic
 * casting, which stays 0 until the check requested on loading is answered.
 */
#include "Game/commerce/fishing/QOR_FunctionCheckCase.h"

#include "Game/commerce/fishing/QOR_CheckCaseLayerMain.h"
#include "Game/commerce/fishing/QOR_CheckCaseNodeEntrance.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/role/QOR_RoleData.h"

using namespace fishing;

QOR_FunctionCheckCase::QOR_FunctionCheckCase() : QOR_Function(kType)
{
    onReply(msg::AutoCheckReply, &QOR_FunctionCheckCase::RecvExploreAutoExploreCheck);
}

void QOR_FunctionCheckCase::SendExploreAutoExploreCheck()
{
    sendRequest(msg::AutoCheck);
}

void QOR_FunctionCheckCase::SendExplorOne()
{
    sendRequest(msg::Cast);
}

RefPtr<engine::Node> QOR_FunctionCheckCase::createMainWindow(const std::any&)
{
    return makeWindow<QOR_CheckCaseLayerMain>();
}

RefPtr<engine::Node> QOR_FunctionCheckCase::createEntrance()
{
    return makeWindow<QOR_CheckCaseNodeEntrance>();
}

bool QOR_FunctionCheckCase::checkList()
{
    const auto& role = instance<QOR_RoleData>();
    // More than the maximum counts as full too: 12 times out of 10 still set the mark.
    return role.getDiscoveryTimes() >= role.getDiscoveryTimesMax();
}

void QOR_FunctionCheckCase::RecvExploreAutoExploreCheck(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_autoVipLimit);
}

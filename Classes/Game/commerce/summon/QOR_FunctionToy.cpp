/*
 * Keeps what the server says of the summon box and the free draws, and asks for both on loading.
 * Two messages feed the same box: the box list brings prices and sale, while a separate message
 * brings the summon item and its counts. Either may come first without wiping the other's fields.
 */
#include "Game/commerce/summon/QOR_FunctionToy.h"

#include "Game/commerce/summon/QOR_ToyLayerMain.h"
#include "Game/commerce/summon/QOR_ToyNodeEntrance.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/items/data/QOR_ItemDataCenter.h"

using namespace summon;

QOR_FunctionToy::QOR_FunctionToy() : QOR_Function(kType)
{
    onReply(msg::SummonItem, &QOR_FunctionToy::RecvBoxGetSpiritEquipCount);
    onReply(msg::BoxInfoReply, &QOR_FunctionToy::RecvBoxShopInfo);
    onReply(msg::FreeTimeReply, &QOR_FunctionToy::RecvBoxFreeTime);
}

void QOR_FunctionToy::SendBoxShopInfo()
{
    sendRequest(msg::BoxInfo);
}

void QOR_FunctionToy::SendBoxFreeTime()
{
    sendRequest(msg::FreeTime);
}

void QOR_FunctionToy::SendBoxShop(DrawKind kind)
{
    sendRequest(msg::Draw, kBox, kind);
}

void QOR_FunctionToy::onLoading()
{
    SendBoxShopInfo();
    SendBoxFreeTime();
}

RefPtr<engine::Node> QOR_FunctionToy::createMainWindow(const std::any&)
{
    return makeWindow<QOR_ToyLayerMain>();
}

RefPtr<engine::Node> QOR_FunctionToy::createEntrance()
{
    return makeWindow<QOR_ToyNodeEntrance>();
}

void QOR_FunctionToy::RecvBoxShopInfo(QOR_MsgBuffer& reply)
{
    // Only the first box is drawn from; the others are read past.
    bool first = true;
    reply.forEach([&] {
        const auto box = make<QOR_ShopBoxInfo>();
        box->readMsgBuffer(reply);
        if (!std::exchange(first, false))
            return;
        // The list does not carry these three fields, so they are taken over from the old box
        // before it is replaced; otherwise a new list would reset them to 0.
        box->setNeedCallTimes(m_box->getNeedCallTimes());
        box->setItemID(m_box->getItemID());
        box->setItemCount(m_box->getItemCount());
        m_box = box;
    });
}

void QOR_FunctionToy::RecvBoxGetSpiritEquipCount(QOR_MsgBuffer& push)
{
    const auto needCallTimes = push.next<u32>();
    // Unused fields still have to be stepped over in their place, or the reads after them would
    // pick up the wrong values.
    push.skip<u32>();
    const auto itemId = push.next<u32>();
    const auto itemCount = push.next<u32>();
    push.skip<u32, u32>();
    m_box->setNeedCallTimes(int(needCallTimes));
    m_box->setItemID(int(itemId));
    m_box->setItemCount(int(itemCount));
}

void QOR_FunctionToy::RecvBoxFreeTime(QOR_MsgBuffer& reply)
{
    reply.readFields(m_freeBoxShopTime, m_freeCallRemainTime, m_freeCallRemainTimes);
}

u32 QOR_FunctionToy::getOwnedItems() const
{
    return instance<QOR_ItemDataCenter>().getItemCountByTid(ItemType::Material, u16(m_box->getItemID()));
}

bool QOR_FunctionToy::hasFreeDraw() const
{
    const u32 now = serverTime();
    // The free item draw needs both a draw left and a wait that has passed, where 0 counts as
    // passed. Owning a summon item, or a gold draw whose free time has come, is enough by itself.
    return (m_freeCallRemainTimes != 0 && m_freeCallRemainTime <= now) || getOwnedItems() > 0 ||
           m_freeBoxShopTime <= now;
}

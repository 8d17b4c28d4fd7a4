#include "Game/commerce/shop/QOR_FunctionTreasureShop.h"

#include "Game/commerce/shop/QOR_TreasureShopLayer.h"
#include "Game/commerce/shop/ShopIds.h"

namespace msg = shop::msg;

QOR_FunctionTreasureShop::QOR_FunctionTreasureShop() : QOR_Function(kType)
{
    msgRegister(msg::TreasureInfoReply, msg::TreasureBuyReply, msg::TreasureActivity, msg::TreasureOffer,
                msg::TreasureRefreshReply);
    s_instance = this;
}

QOR_FunctionTreasureShop::~QOR_FunctionTreasureShop()
{
    if (s_instance == this)
        s_instance = nullptr;
}

RefPtr<engine::Node> QOR_FunctionTreasureShop::createMainWindow(const std::any&)
{
    return makeWindow<QOR_TreasureShopLayer>();
}

void QOR_FunctionTreasureShop::SendShopInfo()
{
    sendRequest(msg::TreasureInfo);
}

void QOR_FunctionTreasureShop::SendShopTreasureBuy(u8 index)
{
    sendRequest(msg::TreasureBuy, index);
}

void QOR_FunctionTreasureShop::SendShopTreasureRefresh()
{
    sendRequest(msg::TreasureRefresh);
}

void QOR_FunctionTreasureShop::onMsgDeliver(MessageId id, QOR_MsgBuffer& buffer)
{
    switch (id) {
    case msg::TreasureInfoReply: m_offer->readMsgBuffer(buffer); break;
    case msg::TreasureBuyReply:
        if (buffer.next<shop::TreasureResult>() == shop::TreasureResult::Done)
            m_offer->markBought(buffer.next<u8>());
        break;
    case msg::TreasureActivity: m_offer->readShopTreasureNewSctivity(buffer); break;
    case msg::TreasureOffer: m_offer->readTreasureNewShop(buffer); break;
    case msg::TreasureRefreshReply:
        if (buffer.next<shop::TreasureResult>() == shop::TreasureResult::Done)
            m_offer->newList(buffer);
        break;
    default: break;
    }
}

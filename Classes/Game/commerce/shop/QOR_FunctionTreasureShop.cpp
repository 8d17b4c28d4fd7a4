/*
 * Sends the treasure shop's requests and passes the server's messages into the one offer, m_offer.
 * The constructor ties five messages to their handlers, and each handler leaves the reading of the
 * list data to the offer itself. The replies to a purchase and to a refresh change the offer only
 * when their result is Done.
 */
#include "Game/commerce/shop/QOR_FunctionTreasureShop.h"

#include "Game/commerce/shop/QOR_TreasureShopLayer.h"
#include "Game/commerce/shop/ShopIds.h"

namespace msg = shop::msg;

QOR_FunctionTreasureShop::QOR_FunctionTreasureShop() : QOR_Function(kType)
{
    onReply(msg::TreasureInfoReply, &QOR_FunctionTreasureShop::RecvShopInfo);
    onReply(msg::TreasureBuyReply, &QOR_FunctionTreasureShop::RecvShopTreasureBuy);
    // This message and the next one answer none of the requests sent by this class, so their
    // handlers must not count on a request having gone out before.
    onReply(msg::TreasureActivity, &QOR_FunctionTreasureShop::RecvShopTreasureNewActivity);
    onReply(msg::TreasureOffer, &QOR_FunctionTreasureShop::RecvShopTreasureNewShop);
    onReply(msg::TreasureRefreshReply, &QOR_FunctionTreasureShop::RecvShopTreasureRefresh);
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

// Nothing is remembered here, because the reply brings the index of the treasure along.
void QOR_FunctionTreasureShop::SendShopTreasureBuy(u8 index)
{
    sendRequest(msg::TreasureBuy, index);
}

void QOR_FunctionTreasureShop::SendShopTreasureRefresh()
{
    sendRequest(msg::TreasureRefresh);
}

void QOR_FunctionTreasureShop::RecvShopInfo(QOR_MsgBuffer& reply)
{
    m_offer->readMsgBuffer(reply);
}

void QOR_FunctionTreasureShop::RecvShopTreasureBuy(QOR_MsgBuffer& reply)
{
    // The result comes before the index in the buffer, so the order of the two reads matters. On
    // any other result the index stays unread.
    if (reply.next<shop::TreasureResult>() == shop::TreasureResult::Done)
        m_offer->markBought(reply.next<u8>());
}

void QOR_FunctionTreasureShop::RecvShopTreasureNewActivity(QOR_MsgBuffer& reply)
{
    m_offer->readShopTreasureNewSctivity(reply);
}

void QOR_FunctionTreasureShop::RecvShopTreasureNewShop(QOR_MsgBuffer& reply)
{
    m_offer->readTreasureNewShop(reply);
}

// The result must be taken off the buffer first, since newList reads on from there. Any other
// result leaves the old list in place.
void QOR_FunctionTreasureShop::RecvShopTreasureRefresh(QOR_MsgBuffer& reply)
{
    // The next refresh time stays as it was.
    if (reply.next<shop::TreasureResult>() == shop::TreasureResult::Done)
        m_offer->newList(reply);
}

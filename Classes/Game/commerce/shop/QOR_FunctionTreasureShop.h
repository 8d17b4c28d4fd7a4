/*
 * Holds the treasure offer for as long as the controller lives and asks the server for it on
 * loading. The sending methods are static, as they touch no state; the private handlers need the
 * instance, because they write into the offer.
 */
#pragma once

#include "Game/commerce/shop/QOR_TreasureShopData.h"
#include "Game/core/function/QOR_Function.h"

/// The page of the server's changing treasures.
class QOR_FunctionTreasureShop : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::TreasureShop;

    QOR_FunctionTreasureShop();
    ~QOR_FunctionTreasureShop() override;

    static QOR_FunctionTreasureShop* getInstance() { return s_instance; }
    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    void onLoading() override { SendShopInfo(); }

    // Const, yet the offer it returns can be changed, and a change shows to everyone who holds it.
    QOR_TreasureShopData& getTreasureShopData() const { return *m_offer; }

    static void SendShopInfo();
    static void SendShopTreasureBuy(u8 index);
    static void SendShopTreasureRefresh();

private:
    void RecvShopInfo(QOR_MsgBuffer& reply);
    void RecvShopTreasureBuy(QOR_MsgBuffer& reply);
    void RecvShopTreasureNewActivity(QOR_MsgBuffer& reply);
    void RecvShopTreasureNewShop(QOR_MsgBuffer& reply);
    void RecvShopTreasureRefresh(QOR_MsgBuffer& reply);

    static inline QOR_FunctionTreasureShop* s_instance = nullptr;

    RefPtr<QOR_TreasureShopData> m_offer = make<QOR_TreasureShopData>();
};

#pragma once

#include "Game/commerce/shop/ShopIds.h"
#include "Game/core/function/QOR_Function.h"

/// The shops: the main window with its pages, the bought counts of every goods and every purchase of the item,
/// badge and VIP gift shops. It makes the controllers of the pages, which the registry then owns.
class QOR_FunctionShop : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Shop;

    /// The pages of the main window.
    enum Page : int { Recharge = 0, Items = 1, Treasures = 2, Badges = 3, NoPage = 4 };

    QOR_FunctionShop();
    ~QOR_FunctionShop() override;

    static QOR_FunctionShop* getInstance() { return s_instance; }

    /// `param` may hold the page to open, as an int or a u32.
    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override { SendShopBuyNum(); }

    RefPtr<engine::Node> createItemShopWindow() const;
    RefPtr<engine::Node> createBadgeShopWindow() const;
    RefPtr<engine::Node> createTreasureShopWindow() const;
    RefPtr<engine::Node> createRechargeShopWindow() const;

    /// Where the main window's page area begins, in world space, and how high it is.
    engine::Vec2 getTopPosition() const { return m_topPosition; }
    void setTopPosition(engine::Vec2 top) { m_topPosition = top; }
    int getContainerHeight() const { return m_containerHeight; }
    void setContainerHeight(int height) { m_containerHeight = height; }

    static void SendShopBuyNum();
    /// The caller shows the loading overlay. The reply is booked on the last purchase sent.
    void SendShopBuy(u16 shopId, u16 goodsId, u8 count);

private:
    static RefPtr<engine::Node> pageOf(FunctionType type);
    void RecvShopBuyNum(QOR_MsgBuffer& reply);
    void RecvShopBuy(const shop::BuyReply& reply);

    static inline QOR_FunctionShop* s_instance = nullptr;

    engine::Vec2 m_topPosition;
    int m_containerHeight = 480;
    u16 m_lastShop = 0;
    u16 m_lastGoods = 0;
    u8 m_lastCount = 0;
};

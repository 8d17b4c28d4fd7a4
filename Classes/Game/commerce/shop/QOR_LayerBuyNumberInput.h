#pragma once

#include "Game/commerce/shop/QOR_ShopGoodsTemplate.h"
#include "Game/core/window/QOR_ResWindow.h"

/// Chooses how many of one goods to buy. It sends nothing: its confirm hands the count to the shop.
class QOR_LayerBuyNumberInput : public QOR_ResWindow {
public:
    using Confirm = std::function<void(u16 shopId, u16 goodsId, int count)>;

    QOR_LayerBuyNumberInput(u16 shopId, u16 goodsId);

    /// Null when the layout cannot be read.
    static RefPtr<QOR_LayerBuyNumberInput> create(u16 shopId, u16 goodsId);
    void setConfirmCallback(Confirm confirm) { m_confirm = std::move(confirm); }

    int getCount() const { return m_count; }
    void onResetWnd() override;

    void onClickedAdd();
    void onClickedSubtract();
    void onClickedMax();
    void onClickedSure();

    /// What the player has of the goods' currency.
    static u64 balanceOf(u8 coinType);
    /// The largest count that the balance pays for, within the cap and what is left; at least 1.
    static int affordableCount(u64 balance, i32 price, i32 left);

private:
    void onFinishedInitialize() override;
    i32 countLeft() const { return m_goods ? m_goods->getBuyCountLeft() : 0; }

    int m_count = 1;
    u16 m_shopId;
    u16 m_goodsId;
    RefPtr<QOR_ShopGoodsTemplate> m_goods;
    Confirm m_confirm;

    RefPtr<Label> m_pLabelCount;
    RefPtr<Label> m_pBuyCountLeft;
    RefPtr<Node> m_pNodeItemIcon;
    RefPtr<Label> m_pLabelItemName;
    /// What the chosen count costs, in the goods' currency.
    RefPtr<Label> m_pLabelTotal;
    RefPtr<Sprite> m_pTotalIcon;
};

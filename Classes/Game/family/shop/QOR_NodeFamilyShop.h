#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/family/guild/QOR_FamilySellData.h"

/// One goods of the guild shop: its name, icon, description, price and purchases left, and a button that buys one.
class QOR_NodeFamilyShop : public QOR_ResWindow {
public:
    using BuyCallback = std::function<void(u16 goodsId)>;

    explicit QOR_NodeFamilyShop(bool tutorial = false);

    /// Null when the node cannot be built.
    static RefPtr<QOR_NodeFamilyShop> create(const RefPtr<QOR_FamilySellData>& goods, bool tutorial);
    static Size getUnitSize() { return nodeSizeOf<QOR_NodeFamilyShop>(); }

    /// Keeps the entry, which the next shop reply replaces in the controller.
    void setSellData(const RefPtr<QOR_FamilySellData>& goods);
    void setCallback(BuyCallback callback) { m_onBuy = std::move(callback); }
    void onResetWnd() override;
    void onBtnBuyClicked();

private:
    RefPtr<Node> m_pNodeSize;
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelCanBuyNum;
    RefPtr<Label> m_pLabelDiscribe;
    RefPtr<Node> m_pPositionSign;
    RefPtr<Label> m_pLabelMoney;
    RefPtr<Button> m_pBtnBuy;
    RefPtr<Sprite> m_pMoneyIcon;

    RefPtr<QOR_FamilySellData> m_goods;
    BuyCallback m_onBuy;
    bool m_tutorial = false;
};

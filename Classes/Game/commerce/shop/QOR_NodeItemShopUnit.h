#pragma once

#include "Game/commerce/shop/QOR_ShopProcess.h"
#include "Game/core/window/QOR_ResWindow.h"

/// One goods of the item or badge shop: what it gives, its price, how many are left, and its buy buttons.
class QOR_NodeItemShopUnit : public QOR_ResWindow {
public:
    /// The tutorial may point at the cell's buy button.
    explicit QOR_NodeItemShopUnit(bool tutorial = false);

    /// Null when the layout cannot be read.
    static RefPtr<QOR_NodeItemShopUnit> create(QOR_ShopGoodsTemplate* goods, bool tutorial);
    static Size getUnitSize() { return nodeSizeOf<QOR_NodeItemShopUnit>(); }

    void SetGoodsTemplate(QOR_ShopGoodsTemplate* goods);
    void setProcess(const QOR_ShopProcess& process) { m_process = process; }
    void onResetWnd() override;
    /// Says why the goods cannot be bought; true when it can.
    bool validCheck() const;

private:
    void onFinishedInitialize() override;
    /// False when the goods gives nothing that the tables know.
    bool showReward();
    void showLeft(i32 limit, i32 bought);
    void showLimitText(const std::string& text);
    void onBuyOneClicked();
    void onBuyTenClicked();

    RefPtr<QOR_ShopGoodsTemplate> m_goods;
    QOR_ShopProcess m_process;
    bool m_tutorial;
    Size m_lowFigureSize;

    RefPtr<Node> m_pNodeSize;
    RefPtr<Label> m_pLabelItemname;
    RefPtr<Label> m_pLabelCanBuyNum;
    RefPtr<NineSlice> m_pLowFigure;
    RefPtr<Label> m_pLabelDiscribe;
    RefPtr<Node> m_pPositionSign;
    RefPtr<Menu> m_pMenu;
    RefPtr<Label> m_pLabelMoney;
    RefPtr<Button> m_pBuyOne;
    RefPtr<Button> m_pBuyTen;
    RefPtr<Sprite> m_pMoneyIcon;
};

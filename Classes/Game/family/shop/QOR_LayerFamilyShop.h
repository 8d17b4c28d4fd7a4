#pragma once

#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/family/buildings/QOR_FamilyBuildingWindow.h"
#include "Game/family/guild/QOR_FamilySellData.h"

class QOR_MsgBuffer;

/// The guild shop: the goods on sale until the next restock, each with the purchases left.
class QOR_LayerFamilyShop : public QOR_FamilyBuildingWindow {
public:
    QOR_LayerFamilyShop();

    void onResetWnd() override;
    void tick(float seconds = 0);

protected:
    void onFinishedInitialize() override;

private:
    void onBuy(QOR_MsgBuffer& reply);
    void onShop();
    void buy(u16 goodsId);

    RefPtr<Label> m_pLabelNextRefreshTime;
    RefPtr<Node> m_pNodeContainer;

    QOR_TableViewDataSource<RefPtr<QOR_FamilySellData>> m_source;
    RefPtr<TableView> m_table;
};

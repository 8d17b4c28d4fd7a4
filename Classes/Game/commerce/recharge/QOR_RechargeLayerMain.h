#pragma once

#include "Game/core/lists/QOR_SelectUnitDataSource.h"
#include "Game/core/net/QOR_MsgDeliver.h"
#include "Game/core/role/RoleIds.h"
#include "Game/core/window/QOR_FunctionAblity.h"
#include "Game/items/data/QOR_ItemData.h"
#include "Game/items/list/QOR_ItemSelector.h"

/// The popup for a player who has run out of energy, discovery times or arena times: the restore items of that
/// kind, each a tap away from being used.
class QOR_RechargeLayerMain : public QOR_FunctionAblity, public QOR_MsgDeliver {
public:
    QOR_RechargeLayerMain();

    void setTitle(const UiText& title) { m_pLabelTitle->setText(title.str()); }
    void setDescription(const UiText& description) { m_pLabelDescription->setText(description.str()); }
    /// The first item is the lowest row.
    void showRechargeItems(ItemList items, role::Purchase kind);

    void onResetWnd() override;

private:
    void onBuyTimesReply();
    void onUseReply(QOR_MsgBuffer& buffer);
    void onFinishedInitialize() override;
    static void onItemUseClicked(QOR_ItemData& item);
    static void recv_item_use(QOR_MsgBuffer& reply);

    role::Purchase m_kind = role::Purchase::Energy;
    QOR_ItemSelector m_selector;
    QOR_SelectUnitDataSource<RefPtr<QOR_ItemData>> m_source;

    RefPtr<Label> m_pLabelTitle;
    RefPtr<Label> m_pLabelDescription;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<TableView> m_table;
};

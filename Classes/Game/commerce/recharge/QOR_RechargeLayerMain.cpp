/*
 * Lists the restore items of one kind and sends a use request for the one that is tapped. A tap
 * raises the loading display, and a use reply or a buy-times reply takes it down and calls
 * dirtyWindow. The window remembers the kind, so onResetWnd can fetch the list anew from
 * QOR_RechargeSystem. onFinishedInitialize has to run before any list is shown, since it creates
 * the table.
 */
#include "Game/commerce/recharge/QOR_RechargeLayerMain.h"

#include "Game/commerce/recharge/QOR_RechargeSystem.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/items/bag/BagIds.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/list/QOR_NodeItemUnit.h"

QOR_RechargeLayerMain::QOR_RechargeLayerMain() : QOR_FunctionAblity("res/item_layer_back.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pLabelTitle, m_pLabelDescription, m_pNodeContainer);
    bindClose("onCloseClick");
    onReply(role::msg::BuyTimesReply, &QOR_RechargeLayerMain::onBuyTimesReply);
    onReply(item::msg::UseReply, &QOR_RechargeLayerMain::onUseReply);
}

void QOR_RechargeLayerMain::onFinishedInitialize()
{
    m_pLabelTitle->setShadow(engine::color::Black, {2, -2});
    m_selector.use = onItemUseClicked;
    m_source.setUnitSize(QOR_NodeItemUnit::getNodeSize());
    m_source.setCreateUnit([this](const RefPtr<QOR_ItemData>& row, int) {
        // All rows share the one selector, so they lead to the same handler, which was set above.
        return QOR_NodeItemUnit::createRow(row, item::Display::Treasure, item::usage::Use, &m_selector);
    });
    m_table = addTableView(*m_pNodeContainer, m_source);
}

void QOR_RechargeLayerMain::showRechargeItems(ItemList items, role::Purchase kind)
{
    m_kind = kind;
    m_source.setGroupDataSource(std::move(items));
    m_table->reload();
}

void QOR_RechargeLayerMain::onResetWnd()
{
    ItemList items;
    // The returned flag is not needed here: when no owned item is left, the list still holds the
    // placeholders, and the popup shows those.
    instance<QOR_RechargeSystem>().getUsableItem(m_kind, items);
    showRechargeItems(std::move(items), m_kind);
}

void QOR_RechargeLayerMain::onItemUseClicked(QOR_ItemData& item)
{
    showLoading();
    QOR_ItemDataCenter::send_item_use(item.getUid(), 1);
}

void QOR_RechargeLayerMain::onBuyTimesReply()
{
    removeLoading();
    dirtyWindow();
}

void QOR_RechargeLayerMain::onUseReply(QOR_MsgBuffer& buffer)
{
    onBuyTimesReply();
    recv_item_use(buffer);
}

void QOR_RechargeLayerMain::recv_item_use(QOR_MsgBuffer& reply)
{
    showResult(reply.next<u8>(), bag::kUseResults);
}

/*
 * Lists the pieces of one item type and turns a choice into an equip request for the target
 * partner. The opener has to set the target uid and the source position before the player chooses.
 * Nothing changes on the choice itself: the reply closes the window and then runs the opener's
 * callback.
 */
#include "Game/partners/formation/QOR_FormationLayerSelectItem.h"

#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/partners/formation/FormationIds.h"
#include "Game/partners/list/QOR_PartnerLayerMain.h"

using QOR_ItemLayerShow = QOR_PartnerLayerMain;

QOR_FormationLayerSelectItem::QOR_FormationLayerSelectItem(ItemType type)
    : m_source(instance<QOR_ItemDataCenter>().queryItemsByType(type))
{
    onReply(item::msg::EquipReply, &QOR_FormationLayerSelectItem::onEquipReply);
}

bool QOR_FormationLayerSelectItem::init()
{
    m_selector.choose = [this](QOR_ItemData& piece) { onSelectItem(piece); };
    m_source.setSelector(&m_selector);
    m_source.setUsage(item::usage::Choose);
    return showList(make<QOR_ItemLayerShow>(), formation::text::ChooseEquipment, m_source);
}

void QOR_FormationLayerSelectItem::onSelectItem(const QOR_ItemData& piece) const
{
    // Stops before the loading screen goes up, since without a request no reply would take it
    // down.
    if (getSourcePos() < 1 || getSourcePos() > formation::kEquipPositionCount)
        return;
    showLoading();
    QOR_ItemDataCenter::send_item_up_equip(m_targetUid, getSourcePos(), piece.getUid(), piece.getTargetPartnerID());
}

void QOR_FormationLayerSelectItem::onEquipReply()
{
    removeLoading();
    popWindow();
    if (m_onEquipped)
        m_onEquipped();
}

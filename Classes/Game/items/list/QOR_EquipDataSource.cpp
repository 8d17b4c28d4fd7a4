/*
 * Feeds a table with the player's equipment, and builds each row with the usage and selector that
 * the source holds when that row is made.
 */
#include "Game/items/list/QOR_EquipDataSource.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/items/list/QOR_NodeItemUnit.h"

QOR_EquipDataSource::QOR_EquipDataSource()
{
    setGroupDataSource(instance<QOR_ItemDataCenter>().getEquips());
    setUnitSize(QOR_NodeItemUnit::getNodeSize());
    setCreateUnit([this](const RefPtr<QOR_ItemData>& piece, int) {
        return QOR_NodeItemUnit::createRow(piece, item::Display::Equipment, m_usage, m_selector);
    });
}

/*
 * Feeds a table with partner rows: refresh takes a new list from the data centre, sort orders it,
 * and createUnitAt builds the cell for a row on demand. Refreshing replaces the list together with
 * its order, so a sort has to follow it. A cell takes over the usage and the callbacks when it is
 * made.
 */
#include "Game/partners/list/QOR_PartnerDataSource.h"

#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

#include <algorithm>

QOR_PartnerDataSource::QOR_PartnerDataSource()
{
    setUnitSize(QOR_PartnerNodeMain::getNodeSize());
}

void QOR_PartnerDataSource::refresh()
{
    m_partners = instance<QOR_PartnerDataCenter>().getPartnerArray();
}

void QOR_PartnerDataSource::sort()
{
    sort([this](const auto& a, const auto& b) { return sortCallBack(a, b); });
}

void QOR_PartnerDataSource::sort(const Order& goesBefore)
{
    std::ranges::stable_sort(m_partners, [&](const auto& a, const auto& b) { return goesBefore(*a, *b); });
}

bool QOR_PartnerDataSource::sortCallBack(const QOR_PartnerData& a, const QOR_PartnerData& b) const
{
    return a.getUid() > b.getUid();
}

RefPtr<Node> QOR_PartnerDataSource::createUnitAt(std::size_t row)
{
    // Row 0 is at the bottom, while the tutorial counts from the top: with 5 partners, row 4
    // becomes 0.
    const int rowFromTop = int(cellCount() - 1 - row);
    const auto cell = QOR_PartnerNodeMain::create(rowFromTop == instance<QOR_TutorialManager>().getCellIndex());
    if (cell) {
        initCell(*cell, m_partners[row]);
        cell->setPosition(getUnitSize().center());
    }
    return cell;
}

void QOR_PartnerDataSource::initCell(QOR_PartnerNodeMain& cell, const RefPtr<QOR_PartnerData>& partner) const
{
    cell.setData(partner);
    cell.setUsage(m_usage);
    cell.setUpdateLvCallBack(m_onLevelUp);
    cell.setEnhanceCallBack(m_onEvolve);
    cell.setUpgradeCallBack(m_onStarUp);
    cell.setSelectCallBack(m_onSelect);
}

/*
 * Lays out a range of servers as a two-column grid, newest first, and passes each item the
 * callback for taps.
 */
#include "Game/shell/login/QOR_LayerServerContainer.h"

#include "Game/shell/login/QOR_NodeServerItem.h"
#include "Game/shell/login/QOR_ServerList.h"

#include <algorithm>

void QOR_LayerServerContainer::resetRange(int first, int last)
{
    constexpr int kColumns = 2;

    // Cleared before the range is checked, so an invalid range leaves the layer empty.
    removeAllChildren();
    if (first < 1 || last < first)
        return;

    const Size itemSize = QOR_NodeServerItem::getWndSize();
    const int rows = (last - first + 1) / kColumns;
    setSize({kColumns * itemSize.width, float(rows) * itemSize.height});

    const QOR_ServerList& servers = *QOR_ServerList::getInstance();
    const int newest = std::min(last, int(servers.getServerZoneCount()));
    // With 35 servers, the range 33 to 48 starts at 35: 35 and 34 fill the top row and 33 begins
    // the next.
    for (int position = newest; position >= first; --position) {
        auto* item = emplaceChild<QOR_NodeServerItem>();
        if (!item)
            return;
        const int row = (newest - position) / kColumns;
        const int column = (newest - position) % kColumns;
        item->setServerInfo(*servers.getServerZoneDetailByIndex(std::size_t(position - 1)));
        item->setSelectCallBack(m_onServer);
        item->setPosition({float(column) * itemSize.width, size().height - float(row + 1) * itemSize.height});
    }
}

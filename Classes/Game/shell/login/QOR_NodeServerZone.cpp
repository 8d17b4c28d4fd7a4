/*
 * Draws a tab labelled with its range, such as "17-32", and passes that range to the callback on a
 * tap.
 */
#include "Game/shell/login/QOR_NodeServerZone.h"

Size QOR_NodeServerZone::getWndSize()
{
    return nodeSizeOf<QOR_NodeServerZone>();
}

QOR_NodeServerZone::QOR_NodeServerZone() : QOR_ResWindow("res/severchoose_node_label.ccbi")
{
    bindSize("size");
    QOR_BIND(m_pBtnServer);
    QOR_TAP(onServerZoneClicked);
}

void QOR_NodeServerZone::setDetail(int first, int last)
{
    m_first = first;
    m_last = last;
    m_pBtnServer->setTitle(fmt::format("{}-{}", first, last));
}

void QOR_NodeServerZone::select(bool selected)
{
    // The selected tab is disabled, so it can't be tapped to load its own zone again.
    m_pBtnServer->setEnabled(!selected);
}

void QOR_NodeServerZone::onServerZoneClicked()
{
    if (m_onSelect)
        m_onSelect(m_first, m_last);
}

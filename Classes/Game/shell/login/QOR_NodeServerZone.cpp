#include "Game/shell/login/QOR_NodeServerZone.h"

#include "Game/shell/login/QOR_LayerServerPanel.h"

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
    m_pBtnServer->setEnabled(!selected);
}

void QOR_NodeServerZone::onServerZoneClicked()
{
    if (auto* panel = QOR_LayerServerPanel::around(*this))
        panel->selectRange(m_first, m_last);
}

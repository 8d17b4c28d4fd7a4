/*
 * Shows one server's number, name and state, and reports a tap with the server's id.
 */
#include "Game/shell/login/QOR_NodeServerItem.h"

#include "Game/core/text/Texts.h"
#include "Game/shell/login/LoginIds.h"

Size QOR_NodeServerItem::getWndSize()
{
    return nodeSizeOf<QOR_NodeServerItem>();
}

QOR_NodeServerItem::QOR_NodeServerItem() : QOR_ResWindow("res/severchoose_node_unit.ccbi")
{
    bindSize("m_pSize");
    QOR_BIND(m_pServerName, m_pServerID);
    bindMembers(ServerStateMarks::kMembers, m_stateMarks.nodes);
    QOR_TAP(onServerClicked);
}

// Keeps only the id for later taps; the texts and marks are filled once, so a changed server needs
// another call.
void QOR_NodeServerItem::setServerInfo(const QOR_ServerZoneDetail& server)
{
    m_serverId = server.getServerID();
    m_pServerID->setText(fillMsg(login::text::ListedServerNumber, m_serverId));
    m_pServerName->setText(server.getServerName());
    m_stateMarks.show(server);
}

void QOR_NodeServerItem::onServerClicked()
{
    // Without a callback the tap does nothing.
    if (m_onSelect)
        m_onSelect(m_serverId);
}

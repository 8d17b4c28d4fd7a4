/*
 * Binds the portrait layout and reports a tap by uid, or else by template id; an id of 0 or an
 * empty handler is passed over.
 */
#include "Game/core/icons/QOR_NodeIcon.h"

QOR_NodeIcon::QOR_NodeIcon() : CenteredWidget("res/item_node_icon.ccbi")
{
    bindSize();
    QOR_BIND(m_pIcon, m_pFrame, m_pNodeShadow, m_pNodeDetail, m_pRank, m_pLevel, m_pCount, m_pMenu);
    QOR_TAP(onIconClicked);
}

void QOR_NodeIcon::onIconClicked()
{
    if (m_uid != 0 && m_onUidClicked)
        m_onUidClicked(m_uid);
    else if (m_templateId != 0 && m_onTemplateClicked)
        m_onTemplateClicked(m_templateId);
}

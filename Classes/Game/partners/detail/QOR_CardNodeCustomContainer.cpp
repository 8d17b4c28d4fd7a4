/*
 * Measures the layout's frame once, then keeps its margins and title distance whenever the size
 * changes. Derived classes call reset, add rows to m_pNodeContainer and finish with sort.
 */
#include "Game/partners/detail/QOR_CardNodeCustomContainer.h"

QOR_CardNodeCustomContainer::QOR_CardNodeCustomContainer() : QOR_ResWindow("res/card_node_custom_container.ccbi")
{
    QOR_BIND(m_pScaleSpriteFrame, m_pNodeTitle, m_pNodeContainer);
}

void QOR_CardNodeCustomContainer::onFinishedInitialize()
{
    // Must be measured before reset, which already resizes by these values. A frame of 600 by 200
    // around a room of 560 by 120 gives margins of 40 and 80.
    const Size room = m_pNodeContainer->size();
    m_designedSize = m_pScaleSpriteFrame->size();
    m_margin = {m_designedSize.width - room.width, m_designedSize.height - room.height};
    m_titleDepth = m_designedSize.height - m_pNodeTitle->position().y;
    reset();
}

void QOR_CardNodeCustomContainer::setSize(Size size)
{
    setNodeSize(size);
    // Without a bound frame only the node's own size changes.
    if (!m_pScaleSpriteFrame)
        return;
    m_pScaleSpriteFrame->setSize(size);
    m_pNodeTitle->setY(size.height - m_titleDepth);
    m_pNodeContainer->setSize({size.width - m_margin.width, size.height - m_margin.height});
}

void QOR_CardNodeCustomContainer::reset()
{
    m_pNodeContainer->removeAllChildren();
    setSize(m_designedSize);
}

void QOR_CardNodeCustomContainer::sort()
{
    // Rows of 100 and 60 add up to 160, so their centres land at 110 and 30.
    float top = 0;
    for (const RefPtr<Node>& row : m_pNodeContainer->children())
        top += row->size().height;
    setSize({size().width, top + m_margin.height});

    for (const RefPtr<Node>& row : m_pNodeContainer->children()) {
        row->setPosition({row->size().width / 2, top - row->size().height / 2});
        top -= row->size().height;
    }
}

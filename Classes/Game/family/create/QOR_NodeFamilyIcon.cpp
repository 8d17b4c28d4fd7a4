/*
 * Shows one emblem with its selection mark and reports taps; it never marks itself, so the owner
 * must set the tag and call setSelect on the icons whenever the choice changes.
 */
#include "Game/family/create/QOR_NodeFamilyIcon.h"

#include "Game/core/helper/Sprites.h"

QOR_NodeFamilyIcon::QOR_NodeFamilyIcon(std::function<void(int id)> onChosen)
    : QOR_ResWindow("res/family_node_icon.ccbi"), m_onChosen(std::move(onChosen))
{
    QOR_BIND(m_pSpriteIcon, m_pNodeSelect);
    QOR_TAP(onIconClick);
}

bool QOR_NodeFamilyIcon::setIcon(std::string_view frame)
{
    return NSGameHelper::setSpriteFrame(m_pSpriteIcon.get(), frame);
}

void QOR_NodeFamilyIcon::setSelect(bool selected)
{
    m_pNodeSelect->setVisible(selected);
}

void QOR_NodeFamilyIcon::onIconClick()
{
    if (m_onChosen)
        m_onChosen(tag());
}

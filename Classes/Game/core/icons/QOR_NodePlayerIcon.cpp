/*
 * Builds a player's portrait from a layout file and draws it from the sex, head and title it
 * stores beside the uid. Both factories end in setIconInfo, which stores the values and redraws
 * through onResetWnd, so a derived class that overrides the drawing is reached on each change. The
 * frame is no part of that redraw: showIconShap sets it on its own.
 */
#include "Game/core/icons/QOR_NodePlayerIcon.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/tables/QOR_IconDecorationData.h"

namespace {

constexpr int kFrameStar = 7;

} // namespace

QOR_NodePlayerIcon::QOR_NodePlayerIcon() : CenteredWidget("res/item_node_icon.ccbi")
{
    bindSize();
    QOR_BIND(m_pIcon, m_pFrame, m_pNodeShadow, m_pNodeDetail, m_pMenu);
    QOR_TAP(onIconClicked);
}

RefPtr<QOR_NodePlayerIcon> QOR_NodePlayerIcon::create(u64 uid, bool male, u32 head, u8 title)
{
    const auto icon = make<QOR_NodePlayerIcon>();
    if (icon)
        icon->setIconInfo(uid, male, head, title);
    return icon;
}

RefPtr<QOR_NodePlayerIcon> QOR_NodePlayerIcon::createSelfIcon()
{
    const auto& role = instance<QOR_RoleData>();
    // The uid passed here is 0, so getUID on this icon does not give the player's own id.
    return create(0, role.getIsMale(), role.getHead(), role.getTitle());
}

void QOR_NodePlayerIcon::onFinishedInitialize()
{
    setShadowVisible(false);
    setDetailVisible(false);
    m_pMenu->setSwallowsTouches(false);
}

void QOR_NodePlayerIcon::setIconInfo(u64 uid, bool male, u32 head, u8 title)
{
    m_uid = uid;
    m_male = male;
    m_head = head;
    m_title = title;
    onResetWnd();
}

void QOR_NodePlayerIcon::onResetWnd()
{
    NSGameHelper::setRoleIcon(m_pIcon, m_male, m_head, m_title);
}

void QOR_NodePlayerIcon::showIconShap(Shape shape)
{
    const auto& decorations = instance<QOR_IconDecorationData>();
    if (shape == Shape::Round)
        decorations.setItemCircleIconFrame(m_pFrame, kFrameStar);
    else
        decorations.setItemIconFrame(m_pFrame, kFrameStar);
}

/*
 * Drives a list banner whose picture and response to taps follow the level of its feature. The
 * first setup and every later reset go through enable() or disable() into setOpen(), which keeps
 * the picture, the menu item and m_enabled in step. A tap passes onEnterClicked(), waits, and ends
 * in goFunction(), which opens the feature.
 */
#include "Game/shell/entrance/QOR_NodeBannerEntrance.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Sprites.h"
#include "Game/shell/functions/QOR_FunctionItem.h"

QOR_NodeBannerEntrance::QOR_NodeBannerEntrance() : EntranceWindow("res/station_node_unit.ccbi")
{
    QOR_BIND(m_pNodeMenu, m_pMenuItemImage, m_pNodeActivate);
    bindSize();
    QOR_TAP(onEnterClicked);
}

void QOR_NodeBannerEntrance::onFinishedInitialize()
{
    m_pNodeMenu->setSwallowsTouches(false);
    m_pMenuItemImage->setActivateStyle(0);
    activate(false);
    onResetWnd();
}

void QOR_NodeBannerEntrance::onResetWnd()
{
    // A banner without a function item keeps its state, and m_enabled starts as false, so taps on
    // it do nothing.
    if (const QOR_FunctionItem* item = getFunctionItem())
        item->isLevelReached() ? enable() : disable();
}

void QOR_NodeBannerEntrance::enable()
{
    setOpen(true);
}

void QOR_NodeBannerEntrance::disable()
{
    setOpen(false);
}

void QOR_NodeBannerEntrance::setOpen(bool open)
{
    if (const QOR_FunctionItem* item = getFunctionItem())
        NSGameHelper::setMenuItemImage4AllState(m_pMenuItemImage,
                                                open ? item->getEnableFile() : item->getDisableFile());
    m_pMenuItemImage->setEnabled(open);
    m_enabled = open;
}

void QOR_NodeBannerEntrance::activate(bool active)
{
    m_pNodeActivate->setVisible(active);
    if (active)
        animator()->play("Default Timeline");
}

void QOR_NodeBannerEntrance::onEnterClicked()
{
    // The list that holds the banner gets the same touch, and must see it end before the screen is replaced.
    if (m_enabled)
        runAfter(0, [this] { goFunction(); });
}

void QOR_NodeBannerEntrance::goFunction()
{
    // Tested a second time because a reset may have locked the banner between the tap and this
    // delayed call.
    if (m_enabled)
        enterFunction(getFunctionType());
}

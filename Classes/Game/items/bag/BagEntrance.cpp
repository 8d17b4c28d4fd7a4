/*
 * Redraws a bag entrance whenever items are added, removed or change in count. Each redraw asks
 * the derived class's hasSomethingWaiting whether to show the flag, so a derived class supplies
 * only the condition.
 */
#include "Game/items/bag/BagEntrance.h"

#include "Game/items/data/ItemIds.h"

BagEntrance::BagEntrance()
{
    onReply(item::msg::Added, &BagEntrance::onItemsChanged);
    onReply(item::msg::Removed, &BagEntrance::onItemsChanged);
    onReply(item::msg::Counts, &BagEntrance::onItemsChanged);
}

void BagEntrance::onFinishedInitialize()
{
    QOR_FunctionEntrance::onFinishedInitialize();
    setPressedPicture(MenuItem::State::Normal);
    adjustFlag();
}

void BagEntrance::onResetWnd()
{
    QOR_FunctionEntrance::onResetWnd();
    m_pNodeFlag1->setVisible(hasSomethingWaiting());
}

void BagEntrance::onItemsChanged()
{
    onResetWnd();
}

/*
 * Lights the main menu's bag button for boxes as well as combinable debris, and reports a tap to
 * the tutorial before the base class handles it.
 */
#include "Game/items/bag/QOR_NodeStoreHouseEntrance.h"

#include "Game/items/bag/BagRules.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

void QOR_NodeStoreHouseEntrance::onFinishedInitialize()
{
    BagEntrance::onFinishedInitialize();
    setMenuStyle(0);
}

bool QOR_NodeStoreHouseEntrance::hasSomethingWaiting() const
{
    return bag::hasBox() || bag::hasDebrisToCombine();
}

void QOR_NodeStoreHouseEntrance::onEntranceClicked()
{
    instance<QOR_TutorialManager>().reportTap(tutorial::tag::StoreHouse);
    BagEntrance::onEntranceClicked();
}

/*
 * Lights this entrance for combinable debris but not for boxes, and tells the tutorial of a tap
 * before the base class acts.
 */
#include "Game/items/bag/QOR_NodeStoreHouseEntranceEquip.h"

#include "Game/items/bag/BagRules.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

bool QOR_NodeStoreHouseEntranceEquip::hasSomethingWaiting() const
{
    return bag::hasDebrisToCombine();
}

void QOR_NodeStoreHouseEntranceEquip::onEntranceClicked()
{
    instance<QOR_TutorialManager>().trigpetComplete();
    BagEntrance::onEntranceClicked();
}

/*
 * Tells the tutorial about the tap before the base class handles it.
 */
#include "Game/partners/list/QOR_PartnerNodeEntrance.h"

#include "Game/shell/tutorial/QOR_TutorialManager.h"

void QOR_PartnerNodeEntrance::onEntranceClicked()
{
    instance<QOR_TutorialManager>().reportTap(tutorial::tag::Partner);
    QOR_FunctionEntrance::onEntranceClicked();
}

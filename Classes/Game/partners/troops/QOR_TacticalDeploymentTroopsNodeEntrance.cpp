/*
 * Reports the click to the tutorial first, then lets the base class handle it as usual.
 */
#include "Game/partners/troops/QOR_TacticalDeploymentTroopsNodeEntrance.h"

#include "Game/shell/tutorial/QOR_TutorialManager.h"

void QOR_TacticalDeploymentTroopsNodeEntrance::onEntranceClicked()
{
    instance<QOR_TutorialManager>().trigpetComplete();
    QOR_FunctionEntrance::onEntranceClicked();
}

/*
 * Reports the tap to the tutorial manager before the base class handles it.
 */
#include "Game/items/compose/QOR_ComposeNodeEntrance.h"

#include "Game/shell/tutorial/QOR_TutorialManager.h"

void QOR_ComposeNodeEntrance::onEntranceClicked()
{
    instance<QOR_TutorialManager>().trigpetComplete();
    QOR_FunctionEntrance::onEntranceClicked();
}

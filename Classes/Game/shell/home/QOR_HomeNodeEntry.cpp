/*
 * Tells the tutorial of a tap on the home entrance before the base class acts on it, and sets the
 * entrance's pressed look and menu style after the base setup.
 */
#include "Game/shell/home/QOR_HomeNodeEntry.h"

#include "Game/shell/tutorial/QOR_TutorialManager.h"
#include "Game/shell/tutorial/TutorialIds.h"

void QOR_HomeNodeEntry::onFinishedInitialize()
{
    QOR_FunctionEntrance::onFinishedInitialize();
    setPressedPicture(MenuItem::State::Disabled);
    setMenuStyle(0);
}

void QOR_HomeNodeEntry::onEntranceClicked()
{
    instance<QOR_TutorialManager>().reportTap(tutorial::tag::Home);
    QOR_FunctionEntrance::onEntranceClicked();
}

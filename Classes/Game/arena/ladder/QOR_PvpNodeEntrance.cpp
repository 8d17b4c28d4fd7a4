/*
 * On each reset, an open arena entrance takes its mark from checkList.
 */
#include "Game/arena/ladder/QOR_PvpNodeEntrance.h"

#include "Game/core/function/QOR_Function.h"

void QOR_PvpNodeEntrance::onResetWnd()
{
    QOR_WorldNodeFunction::onResetWnd();
    if (QOR_Function* arena = getTargetFunction(); arena && isOpen())
        activated(arena->checkList());
}

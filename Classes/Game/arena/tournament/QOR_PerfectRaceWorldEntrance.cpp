/*
 * Marks the map entrance on each window reset, judging by the tournament's current step.
 */
#include "Game/arena/tournament/QOR_PerfectRaceWorldEntrance.h"

#include "Game/arena/tournament/QOR_PerfectRaceInterface.h"

void QOR_PerfectRaceWorldEntrance::onResetWnd()
{
    QOR_WorldNodeFunction::onResetWnd();
    if (!isOpen())
        return;
    const auto* race = dynamic_cast<QOR_PerfectRaceInterface*>(getTargetFunction());
    // A target function of another type casts to null, which clears the mark.
    activated(race && race->getCanEnter() &&
              (race->getStep() == tournament::step::SignUp || race->getStep() == tournament::step::Bets));
}

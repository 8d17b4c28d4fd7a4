/*
 * Asks for the boss's current state whenever the map node enters.
 */
#include "Game/arena/boss/QOR_WorldBossNodeEntrance.h"

#include "Game/arena/boss/QOR_FunctionWorldBoss.h"

void QOR_WorldBossNodeEntrance::onEnter()
{
    MarkedWorldNode::onEnter();
    QOR_FunctionWorldBoss::send_rocketteam_cur_info();
}

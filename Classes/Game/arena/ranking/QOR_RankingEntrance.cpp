/*
 * Runs the base class's click handling, then requests all four ranking lists.
 */
#include "Game/arena/ranking/QOR_RankingEntrance.h"

#include "Game/arena/ranking/QOR_FunctionRanking.h"

void QOR_RankingEntrance::onEntranceClicked()
{
    QOR_FunctionEntrance::onEntranceClicked();
    QOR_FunctionRanking::send_rank_info_for_all();
}

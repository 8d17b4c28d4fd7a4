/*
 * Puts coins in the first banner place and reputation in the second, alike after a victory and a
 * defeat. An amount of zero still gets its banner, as "+0".
 */
#include "Game/battle/result/QOR_ResultChanllengeProxy.h"

#include "Game/battle/result/QOR_ResultLayerLose.h"
#include "Game/battle/result/QOR_ResultLayerWin.h"

void QOR_ResultChanllengeProxy::onWinRefresh(QOR_ResultLayerWin& window)
{
    window.showBanners(QOR_ResultBannerReward::craeteCoin(m_coin),
                       QOR_ResultBannerReward::createReputation(m_reputation));
}

void QOR_ResultChanllengeProxy::onLoseRefresh(QOR_ResultLayerLose& window)
{
    window.showBanners(QOR_ResultBannerReward::craeteCoin(m_coin),
                       QOR_ResultBannerReward::createReputation(m_reputation));
}

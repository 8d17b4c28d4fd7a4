/*
 * Shows the coins as the only banner, which the window centres between its two places because no
 * second one is given.
 */
#include "Game/battle/result/QOR_ResultCoinFunctionProxy.h"

#include "Game/battle/result/QOR_ResultLayerLose.h"
#include "Game/battle/result/QOR_ResultLayerWin.h"

void QOR_ResultCoinFunctionProxy::onWinRefresh(QOR_ResultLayerWin& window)
{
    window.showBanners(QOR_ResultBannerReward::craeteCoin(m_coin));
}

void QOR_ResultCoinFunctionProxy::onLoseRefresh(QOR_ResultLayerLose& window)
{
    window.showBanners(QOR_ResultBannerReward::craeteCoin(m_coin));
}

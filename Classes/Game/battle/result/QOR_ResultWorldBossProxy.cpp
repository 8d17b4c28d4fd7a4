/*
 * Adds the damage dealt to a challenge's two banners and starts a timer that leaves after five
 * seconds, for both outcomes. The base class's refresh runs first and needs its coins and
 * reputation set.
 */
#include "Game/battle/result/QOR_ResultWorldBossProxy.h"

#include "Game/battle/result/QOR_ResultLayerLose.h"
#include "Game/battle/result/QOR_ResultLayerWin.h"

namespace {

void showHarm(ResultWindow& window, u64 harm)
{
    constexpr float kSecondsShown = 5;
    window.showBossDamage(harm);
    window.delayClickOk(kSecondsShown);
}

} // namespace

void QOR_ResultWorldBossProxy::onWinRefresh(QOR_ResultLayerWin& window)
{
    QOR_ResultChanllengeProxy::onWinRefresh(window);
    showHarm(window, m_harm);
}

void QOR_ResultWorldBossProxy::onLoseRefresh(QOR_ResultLayerLose& window)
{
    QOR_ResultChanllengeProxy::onLoseRefresh(window);
    showHarm(window, m_harm);
}

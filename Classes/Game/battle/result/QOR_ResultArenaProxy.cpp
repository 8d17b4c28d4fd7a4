#include "Game/battle/result/QOR_ResultArenaProxy.h"

#include "Game/battle/result/QOR_ResultLayerLose.h"
#include "Game/battle/result/QOR_ResultLayerWin.h"

void QOR_ResultArenaProxy::onWinRefresh(QOR_ResultLayerWin& window)
{
    constexpr float kSecondsToBoxes = 2;
    window.showRank(m_currentRank, m_upRank);
    window.showBanners(QOR_ResultBannerReward::createReputation(m_reputation));
    window.showButtons(QOR_ResultLayerWin::Buttons::None);
    window.runAfter(kSecondsToBoxes, [&window] { window.showButtons(QOR_ResultLayerWin::Buttons::CompareAndOk); });
}

void QOR_ResultArenaProxy::onLoseRefresh(QOR_ResultLayerLose& window)
{
    window.showBanners(QOR_ResultBannerReward::createReputation(m_reputation));
    window.showOnceMoreButton();
}

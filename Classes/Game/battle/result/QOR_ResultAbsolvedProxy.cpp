/*
 * Shows a stage's outcome on the result windows. One helper splits the rewards into two banners
 * and a list of icons; a victory shows the list along with stars and rounds, a defeat uses only
 * the banners.
 */
#include "Game/battle/result/QOR_ResultAbsolvedProxy.h"

#include "Game/battle/result/QOR_ResultLayerLose.h"
#include "Game/battle/result/QOR_ResultLayerWin.h"
#include "Game/battle/result/Spoils.h"

namespace {

/// Gives the rewards that have no banner.
RewardList showAmounts(ResultWindow& window, const QOR_RewardInfo& rewards)
{
    // Reputation goes among the icons because coins and experience take both banner places.
    const Spoils spoils(rewards.getRewardArray(), Spoils::Reputation::AsIcon);
    // Without experience among the rewards the second banner still appears, as "+0".
    window.showBanners(QOR_ResultBannerReward::craeteCoin(spoils.coin),
                       QOR_ResultBannerReward::createExp(spoils.experience.value_or(0)));
    return spoils.icons;
}

} // namespace

void QOR_ResultAbsolvedProxy::onWinRefresh(QOR_ResultLayerWin& window)
{
    if (!m_rewards)
        return;
    window.showStars(m_star);
    window.showRound(m_round, m_perfectRound);
    window.showRewardItems(showAmounts(window, *m_rewards));
}

void QOR_ResultAbsolvedProxy::onLoseRefresh(QOR_ResultLayerLose& window)
{
    if (m_rewards)
        showAmounts(window, *m_rewards);
}

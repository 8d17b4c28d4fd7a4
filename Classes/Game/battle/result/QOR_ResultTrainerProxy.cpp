/*
 * Shows the trainer road's rewards: coins in the first banner, reputation or experience in the
 * second, and the rest as icons after a victory.
 */
#include "Game/battle/result/QOR_ResultTrainerProxy.h"

#include "Game/battle/result/QOR_ResultLayerLose.h"
#include "Game/battle/result/QOR_ResultLayerWin.h"
#include "Game/battle/result/Spoils.h"

namespace {

/// Gives the rewards that have no banner.
RewardList showAmounts(ResultWindow& window, const QOR_MailReward& reward)
{
    const Spoils spoils(reward.getAllReward(), Spoils::Reputation::AsBanner);
    RefPtr<QOR_ResultBannerReward> second;
    // There is one place for two kinds of amount, and reputation comes first. Experience gets it
    // only when the reputation is zero; with neither, `second` stays null and the coin banner is
    // centred.
    if (spoils.reputation != 0)
        second = QOR_ResultBannerReward::createReputation(spoils.reputation);
    else if (spoils.experience)
        second = QOR_ResultBannerReward::createExp(*spoils.experience);
    window.showBanners(QOR_ResultBannerReward::craeteCoin(spoils.coin), second);
    return spoils.icons;
}

} // namespace

void QOR_ResultTrainerProxy::onWinRefresh(QOR_ResultLayerWin& window)
{
    if (m_reward)
        window.showRewardItems(showAmounts(window, *m_reward));
}

void QOR_ResultTrainerProxy::onLoseRefresh(QOR_ResultLayerLose& window)
{
    if (m_reward)
        showAmounts(window, *m_reward);
}

/*
 * Plays back the rounds of a sweep, adding each round's rewards to running totals. The reply is
 * read in full first, and a timer then reveals one round per tick. Initialization must come before
 * the first tick, as it creates the view that the reward grid is drawn in. The end panel appears
 * with the last round.
 */
#include "Game/battle/campaign/chapter/QOR_AbsolvedLayerSweep.h"

#include "Game/battle/campaign/CampaignIds.h"
#include "Game/battle/campaign/StageRules.h"
#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/reward/RewardGrid.h"
#include "Game/core/reward/RewardMerge.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr float kRoundSeconds = 1;
/// A shorter sweep has run out of something.
constexpr std::size_t kFullSweep = 5;

} // namespace

QOR_AbsolvedLayerSweep::QOR_AbsolvedLayerSweep() : QOR_ResWindow("res/pve_layer_sweep.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pNodeEnd, m_pOver, m_pLabelProcess, m_pCoinLabel, m_pExpLabel, m_pNodeContainer);
    bindClose("onCloseClick");
    bindClose("onOverClick");
}

void QOR_AbsolvedLayerSweep::onFinishedInitialize()
{
    m_view = m_pNodeContainer->emplaceChild<ScrollView>(m_pNodeContainer->size());
    m_pNodeEnd->setVisible(false);
    showTotals();
}

void QOR_AbsolvedLayerSweep::RecvBattleDungeonRaids(QOR_MsgBuffer& reply)
{
    reply.skip<u8>();
    reply.forEach([&] { m_rounds.emplace_back(make<QOR_RewardInfo>())->readMsgBufferReward(reply); });
    showTotals();
    // The timer fires exactly once per round, which keeps the index in showNextRound within the
    // list. Without rounds it must not start at all.
    if (!m_rounds.empty())
        startTimer(&QOR_AbsolvedLayerSweep::showNextRound, Timing::every(kRoundSeconds).times(getRewardLength()));
}

void QOR_AbsolvedLayerSweep::showNextRound()
{
    for (const auto& reward : m_rounds[m_shownRounds++]->getRewardArray())
        collect(reward);
    showTotals();
    showRewardGrid(*m_view, m_items);
    if (m_shownRounds == m_rounds.size())
        showEnd();
}

void QOR_AbsolvedLayerSweep::collect(const RefPtr<QOR_RewardData>& reward)
{
    const bool isItem = reward->getType() == RewardType::Item;
    // Coins and experience arrive as items but have labels of their own, so they are kept out of
    // the grid. Rewards with a count of 0 are dropped.
    if (isItem && reward->getValue() == reward::Coin)
        m_coin += reward->getCount();
    else if (isItem && reward->getValue() == reward::Exp)
        m_exp += reward->getCount();
    else if (reward->getCount() != 0)
        mergeReward(m_items, reward);
}

void QOR_AbsolvedLayerSweep::showTotals()
{
    m_pLabelProcess->setText(fmt::format("{}/{}", m_shownRounds, m_rounds.size()));
    m_pCoinLabel->setText(std::to_string(m_coin));
    m_pExpLabel->setText(std::to_string(m_exp));
}

void QOR_AbsolvedLayerSweep::showEnd()
{
    using namespace campaign;
    m_pNodeEnd->setVisible(true);
    // With 3 rounds, for example, the text blames the stage's times if there is still energy for a
    // fight, and the energy otherwise. A full sweep keeps the layout's text.
    if (m_rounds.size() < kFullSweep)
        m_pOver->setText(getMsg(hasFightEnergy() ? text::SweptAllTimes : text::SweptAllEnergy));
}

/*
 * Shows the reward groups of the world boss in pairs of labels. The constructor binds each pair to
 * the layout, and setData must come after that, as it writes straight into the labels.
 */
#include "Game/arena/boss/QOR_WorldBossLayerRewardView.h"

QOR_WorldBossLayerRewardView::QOR_WorldBossLayerRewardView()
    : QOR_ResWindow("res/boss_node_rewordview.ccbi", Modal::AboveMenu)
{
    QOR_BIND(m_pLostInfo);
    bindMember("m_pLabelKillReward1", m_kill.first);
    bindMember("m_pLabelKillReward2", m_kill.second);
    // The layout counts rows from 1 and adds the label's place in the pair: row 0 binds
    // m_pLabelRankReward11 and 12, row 9 binds 101 and 102.
    for (std::size_t row = 0; row < kRankRows; ++row) {
        bindMember(LayoutBindings::numbered("m_pLabelRankReward{}1", int(row) + 1), m_ranks[row].first);
        bindMember(LayoutBindings::numbered("m_pLabelRankReward{}2", int(row) + 1), m_ranks[row].second);
    }
    bindMember("m_pLabelLuckeyReward", m_lucky.first);
    bindMember("m_pLabelLuckeyReward2", m_lucky.second);
    bindMember("m_pLabelJoinReward1", m_join.first);
    bindMember("m_pLabelJoinReward2", m_join.second);
    bindClose("onCloseClick");
}

void QOR_WorldBossLayerRewardView::setData(const RefList<QOR_MailReward>& groups)
{
    if (groups.empty())
        return;
    fill(groups[0].get(), m_kill);
    // Group 0 is the kill, 1 to 10 are the ranks, 11 is the lucky one and 12 is taking part. A
    // shorter list leaves the remaining labels untouched.
    for (std::size_t row = 0; row < kRankRows && row + 1 < groups.size(); ++row)
        fill(groups[row + 1].get(), m_ranks[row]);
    if (groups.size() > kRankRows + 1)
        fill(groups[kRankRows + 1].get(), m_lucky);
    if (groups.size() > kRankRows + 2)
        fill(groups[kRankRows + 2].get(), m_join);
}

void QOR_WorldBossLayerRewardView::fill(const QOR_MailReward* group, Pair& labels)
{
    if (!group)
        return;
    const RewardList rewards = group->getAllReward();
    if (!rewards.empty())
        labels.first->setText(rewards[0]->getText());
    // Rewards after the second have no label and are not shown.
    if (rewards.size() >= 2)
        labels.second->setText(rewards[1]->getText());
}

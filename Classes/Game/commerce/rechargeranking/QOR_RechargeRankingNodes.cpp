/*
 * Fills the two kinds of ranking cell from a record. The constructors bind the layout's members,
 * then setData() stores the record and calls onResetWnd() to write the labels and reward icons. A
 * reset without a record changes nothing, so it may come before setData().
 */
#include "Game/commerce/rechargeranking/QOR_RechargeRankingNodeInfo.h"
#include "Game/commerce/rechargeranking/QOR_RechargeRankingNodeReward.h"
#include "Game/commerce/rechargeranking/RechargeRankingIds.h"
#include "Game/core/icons/QOR_NodeIconUnit.h"
#include "Game/core/text/Texts.h"

namespace {

constexpr int kIconText = 18;

} // namespace

QOR_RechargeRankingNodeInfo::QOR_RechargeRankingNodeInfo() : QOR_ResWindow("res/recharge_ranking_node_info.ccbi")
{
    QOR_BIND(m_pNodeSize, m_pLabelRank, m_pLabelName, m_pLabelRecharge);
    bindSize();
}

void QOR_RechargeRankingNodeInfo::setData(const RefPtr<QOR_RechargeRankingData>& record)
{
    m_record = record;
    onResetWnd();
}

void QOR_RechargeRankingNodeInfo::onResetWnd()
{
    // A line without a name only holds a place, so its labels are not touched.
    if (!m_record || m_record->getName().empty())
        return;
    m_pLabelName->setText(m_record->getName());
    // The rank is a u8, which to_string() takes as a number: 7 gives the text 7, not a control
    // character.
    m_pLabelRank->setText(std::to_string(m_record->getRank()));
    m_pLabelRecharge->setText(fillMsg(rechargeranking::text::Recharged, m_record->getRechargeNum()));
}

QOR_RechargeRankingNodeReward::QOR_RechargeRankingNodeReward() : QOR_ResWindow("res/recharge_ranking_node_reward.ccbi")
{
    QOR_BIND(m_pNodeSize, m_pLabelRank);
    bindMembers("m_pNodeReward{}", m_rewardSlots);
    bindSize();
}

void QOR_RechargeRankingNodeReward::setData(const RefPtr<QOR_RechargeRankingData>& record)
{
    m_record = record;
    onResetWnd();
}

void QOR_RechargeRankingNodeReward::onResetWnd()
{
    if (!m_record)
        return;
    m_pLabelRank->setText(std::to_string(m_record->getRank()));
    const RewardList& rewards = m_record->getRewards();
    for (std::size_t k = 0; k < m_rewardSlots.size(); ++k) {
        // Emptied before the size check, so a cell given a shorter record drops its old icons.
        // With two rewards, slots 0 and 1 are filled and slot 2 is only cleared.
        m_rewardSlots[k]->removeAllChildren();
        if (k >= rewards.size())
            continue;
        const QOR_RewardData& reward = *rewards[k];
        if (const RefPtr<QOR_NodeIconUnit> icon = QOR_NodeIconUnit::createByTid(reward.getValue(), reward.getType())) {
            icon->setDetail(1, 1, reward.getCount(), kIconText);
            m_rewardSlots[k]->addChild(icon);
        }
    }
}

/*
 * Fills one row of the table with rank, name and damage.
 */
#include "Game/arena/boss/QOR_WorldBossNodeRankInfo.h"

QOR_WorldBossNodeRankInfo::QOR_WorldBossNodeRankInfo() : QOR_ResWindow("res/boss_node_rankinfo.ccbi")
{
    QOR_BIND(m_pLabelRank, m_pLabelName, m_pLabelDamage);
    bindSize();
}

void QOR_WorldBossNodeRankInfo::setData(RefPtr<QOR_PlayerBattleInfo> entry)
{
    constexpr Color kTopThree{0, 153, 255};
    constexpr int kColouredRanks = 3;
    m_entry = std::move(entry);
    // A null entry is stored, but the labels keep what they had.
    if (!m_entry)
        return;
    m_pLabelRank->setText(std::to_string(m_entry->getRank()));
    m_pLabelName->setText(m_entry->getName());
    m_pLabelDamage->setText(std::to_string(m_entry->getDamageValue()));
    // Ranks up to 3 are coloured. Nothing restores the colour, so a row reused for rank 4 would
    // keep it.
    if (m_entry->getRank() <= kColouredRanks) {
        for (const RefPtr<Label>& label : {m_pLabelRank, m_pLabelName, m_pLabelDamage})
            label->setTextColor(kTopThree);
    }
}

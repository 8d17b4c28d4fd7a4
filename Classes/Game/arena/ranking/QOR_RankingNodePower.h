#pragma once

#include "Game/arena/ranking/QOR_RankingNodeUnit.h"

/// A ranking row with the player's fight power. It serves the level and arena lists too.
class QOR_RankingNodePower : public QOR_RankingNodeUnit {
public:
    QOR_RankingNodePower() : QOR_RankingNodeUnit("res/rank_node_power.ccbi") {}

private:
    void setDesc(const QOR_RankingData& row) override { m_pDesc1->setText(std::to_string(row.getRoleFightPower())); }
};

using QOR_RankingNodeLevel = QOR_RankingNodePower;
using QOR_RankingNodeArena = QOR_RankingNodePower;

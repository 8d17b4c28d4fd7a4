#pragma once

#include "Game/arena/ranking/QOR_RankingNodeUnit.h"

/// A ranking row with the player's campaign stars.
class QOR_RankingNodeDungeon : public QOR_RankingNodeUnit {
public:
    QOR_RankingNodeDungeon() : QOR_RankingNodeUnit("res/rank_node_dungeon.ccbi") {}

private:
    void setDesc(const QOR_RankingData& row) override { m_pDesc1->setText(std::to_string(row.getDungeonStarNum())); }
};

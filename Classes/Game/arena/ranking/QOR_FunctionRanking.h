#pragma once

#include "Game/arena/ranking/QOR_RankingData.h"
#include "Game/arena/ranking/RankingIds.h"
#include "Game/core/function/QOR_Function.h"

#include <array>

/// The server's best players by power, level, arena rank and campaign stars, and the player's own place in each.
class QOR_FunctionRanking : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Ranking;

    QOR_FunctionRanking();

    void onLoading() override { send_rank_info_for_all(); }
    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;

    /// The best come first.
    const RefList<QOR_RankingData>& getRankingDataByType(ranking::Page page) const { return listOf(page).rows; }
    const QOR_RankingData& getOwnEntry(ranking::Page page) const { return *listOf(page).own; }

    static void send_rank_info(ranking::Type type);
    static void send_rank_info_for_all();

private:
    void onList(QOR_MsgBuffer& buffer);
    struct List {
        RefPtr<QOR_RankingData> own = make<QOR_RankingData>();
        RefList<QOR_RankingData> rows;
    };

    const List& listOf(ranking::Page page) const { return m_lists[std::size_t(page)]; }

    std::array<List, ranking::kPageCount> m_lists;
};

/*
 * Carries an arena fight's figures and its record to the result windows. The setters must run
 * before a window refreshes, since the refresh reads the values at that moment. The windows'
 * callbacks point back to this proxy, so it has to live as long as they can be tapped.
 */
#pragma once

#include "Game/battle/record/QOR_BattleData.h"
#include "Game/battle/result/QOR_ResultLayerProxy.h"

class ResultWindow;

/// An arena fight's result: the new rank and the reputation, with the two lineups to compare.
class QOR_ResultArenaProxy : public QOR_ResultLayerProxy {
public:
    explicit QOR_ResultArenaProxy(RefPtr<QOR_BattleData> record) : m_record(std::move(record)) {}

    u32 getCurrentRank() const { return m_currentRank; }
    void setCurrentRank(u32 rank) { m_currentRank = rank; }
    int getUpRank() const { return m_upRank; }
    void setUpRank(int places) { m_upRank = places; }
    int getRepu() const { return m_reputation; }
    void setRepu(int reputation) { m_reputation = reputation; }

    void onWinRefresh(QOR_ResultLayerWin& window) override;
    void onLoseRefresh(QOR_ResultLayerLose& window) override;

private:
    void onCompareTeamClicked(ResultWindow& window) const;

    // Kept past the refresh because the comparison is built only when the player asks for it.
    RefPtr<QOR_BattleData> m_record;
    u32 m_currentRank = 0;
    int m_upRank = 0;
    int m_reputation = 0;
};

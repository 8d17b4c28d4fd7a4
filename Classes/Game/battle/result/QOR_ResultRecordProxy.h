#pragma once

#include "Game/battle/record/QOR_BattleData.h"
#include "Game/battle/result/QOR_ResultLayerProxy.h"

/// The end of a replay: the comparison of the two lineups takes the result window's place.
class QOR_ResultRecordProxy : public QOR_ResultLayerProxy {
public:
    explicit QOR_ResultRecordProxy(RefPtr<QOR_BattleData> record) : m_record(std::move(record)) {}

    void onWinRefresh(QOR_ResultLayerWin& window) override;
    void onLoseRefresh(QOR_ResultLayerLose& window) override;

private:
    RefPtr<QOR_BattleData> m_record;
};

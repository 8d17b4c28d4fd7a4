#pragma once

#include "Game/arena/tournament/QOR_PerfectRaceInterface.h"
#include "Game/arena/tournament/QOR_RaceRecordDelegate.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"

/// One match of the final bracket, round by round, with its score, and the time left while it is open.
class QOR_LayerFinalHistoryRecord : public FeatureWindow<QOR_PerfectRaceInterface>, public QOR_RaceRecordDelegate {
public:
    QOR_LayerFinalHistoryRecord();

    /// The controller keeps the record.
    void setRaceRecord(QOR_RaceRecordWithPos* record);
    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void setStrTimeSec();
    void check();
    void onCloseClick();

    QOR_RaceRecordWithPos* m_record = nullptr;
    RefList<QOR_RaceRoundRecord> m_rounds;
    i64 m_remaining = 0;
    QOR_TableViewDataSource<RefPtr<QOR_RaceRoundRecord>> m_source;
    RefPtr<TableView> m_table;
    RefPtr<Label> m_ttfRoleAtk;
    RefPtr<Label> m_ttfRoleDef;
    RefPtr<Label> m_ttfAtkScore;
    RefPtr<Label> m_ttfDefScore;
    RefPtr<Label> m_pResultLabel;
    RefPtr<Label> m_pTimeLable;
    RefPtr<Node> m_nodeContainer;
};

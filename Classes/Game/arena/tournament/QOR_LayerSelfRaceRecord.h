/*
 * Declares a window whose rows, titles and matches alike, are RaceItem values in one vector. The
 * table draws them through m_source, so a change to m_items shows up after a reload, as setData
 * does it.
 */
#pragma once

#include "Game/arena/tournament/QOR_PerfectRaceInterface.h"
#include "Game/arena/tournament/QOR_RaceRecordDelegate.h"
#include "Game/arena/tournament/RaceItems.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"

/// The player's own matches, each under the title of its round.
class QOR_LayerSelfRaceRecord : public FeatureWindow<QOR_PerfectRaceInterface>, public QOR_RaceRecordDelegate {
public:
    QOR_LayerSelfRaceRecord();

    // Replaces all rows; m_table has to exist by then.
    void setData(const RefList<QOR_RaceRecord>& records);

private:
    void onFinishedInitialize() override;
    void onSelfRecords();
    void onReplay(QOR_MsgBuffer& buffer);

    std::vector<RaceItem> m_items;
    QOR_TableViewDataSource<RaceItem> m_source;
    RefPtr<TableView> m_table;
    RefPtr<Node> m_pNodeContainer;
    RefPtr<Node> m_scale9sprite;
};

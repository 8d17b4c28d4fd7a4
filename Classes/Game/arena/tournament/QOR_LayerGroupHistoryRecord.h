#pragma once

#include "Game/arena/tournament/QOR_PerfectRaceInterface.h"
#include "Game/arena/tournament/QOR_RaceRecordDelegate.h"
#include "Game/arena/tournament/RaceItems.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"

/// The matches of one group, asked for a page at a time, with the round titles between them and the winner.
class QOR_LayerGroupHistoryRecord : public FeatureWindow<QOR_PerfectRaceInterface>, public QOR_RaceRecordDelegate {
public:
    QOR_LayerGroupHistoryRecord();

    /// 1 to 8, or 0 for the matches of the final bracket; other groups are ignored.
    void selectGroup(int group);
    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void onGruopClicked(Node& sender);
    void onCloseClick();
    void recv_race_history(QOR_MsgBuffer& buffer);
    void onReplay(QOR_MsgBuffer& buffer);
    RefPtr<Node> createCell(const RaceItem& item, int index);

    int m_group = 0;
    std::vector<RaceItem> m_items;
    u16 m_recordsRead = 0;
    u8 m_lastStep = 0;
    bool m_reset = false;
    int m_pending = 0;
    /// The last page was short: there are no more.
    bool m_complete = false;
    QOR_TableViewDataSource<RaceItem> m_source;
    RefPtr<TableView> m_table;
    RefPtr<Node> m_nodeContainer;
    RefPtr<Label> m_ttfGroupTitle;
    RefPtr<Label> m_pResultLabel;
};

#pragma once

#include "Game/arena/tournament/QOR_PerfectRaceInterface.h"
#include "Game/arena/tournament/QOR_RaceRecordDelegate.h"
#include "Game/arena/tournament/RaceItems.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"

/// The matches of the group stage as the server reports them, the latest ten.
class QOR_LayerGroupRecordLive : public FeatureWindow<QOR_PerfectRaceInterface>, public QOR_RaceRecordDelegate {
public:
    QOR_LayerGroupRecordLive();

    void onResetWnd() override;

protected:
    virtual void recv_race_new_fight(QOR_MsgBuffer& buffer);
    virtual engine::TableSource& tableSource() { return m_source; }
    QOR_NodeGroupRecordLive::Replay replayer();

    RefPtr<TableView> m_table;
    RefPtr<Label> m_pResultLabel;

private:
    void onFinishedInitialize() override;
    void onEnter() override;
    void onTransitionFinished() override;
    /// Gives way to the group's history once nothing is being fought.
    void leaveWhenOver();
    void onCloseClick();

    /// The step that was titled last, by any feed of the run.
    static inline u8 s_lastLiveStep = 0;

    u8 m_groupId = 0;
    std::vector<RaceItem> m_items;
    QOR_TableViewDataSource<RaceItem> m_source;
    RefPtr<Node> m_nodeContainer;
    RefPtr<Label> m_labelGroup;
};

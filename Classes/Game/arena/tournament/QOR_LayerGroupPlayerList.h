/*
 * Declares the window that lists a group's fighters, filled from the controller's list or after a
 * server reply.
 */
#pragma once

#include "Game/arena/tournament/QOR_PerfectRaceInterface.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"

/// The players of one group before it fights.
class QOR_LayerGroupPlayerList : public FeatureWindow<QOR_PerfectRaceInterface> {
public:
    QOR_LayerGroupPlayerList();

    void setGroup(int group);
    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    /// Asks the server only the first time.
    void requestPlayerList(int group);
    virtual void recv_race_fight_list();
    void recv_team_view(QOR_MsgBuffer& buffer);
    void onViewRaceRecord();
    void onCloseClick();

    // The group asked for last; the reply is matched to it by a fresh query, and
    // onViewRaceRecord() opens its history.
    int m_group = 0;
    RefList<QOR_RaceFighter> m_players;
    // Feeds m_table with a cell for each entry of m_players.
    QOR_TableViewDataSource<RefPtr<QOR_RaceFighter>> m_source;
    RefPtr<TableView> m_table;
    RefPtr<Node> m_nodeContainer;
    RefPtr<Label> m_ttfGroupTitle;
    RefPtr<Node> m_pBtnViewRecord;
};

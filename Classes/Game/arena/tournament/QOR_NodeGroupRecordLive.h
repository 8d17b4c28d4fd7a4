#pragma once

#include "Game/arena/tournament/QOR_RaceRecord.h"
#include "Game/core/window/QOR_ResWindow.h"

/// The cell of one match: both players, who won, and a replay of its latest round.
class QOR_NodeGroupRecordLive : public QOR_ResWindow {
public:
    /// Asks for the battle of a round, with the attacker's name and the defender's.
    using Replay = std::function<void(u64 recordUid, const std::string& atkName, const std::string& defName)>;

    QOR_NodeGroupRecordLive();

    /// Null when the layout cannot be read.
    static RefPtr<QOR_NodeGroupRecordLive> create(RefPtr<QOR_RaceRecord> record, Replay replay);
    static Size getNodeSize() { return nodeSizeOf<QOR_NodeGroupRecordLive>(); }

    void setData(RefPtr<QOR_RaceRecord> record);
    /// 0 for a record without rounds.
    u64 getRecordUid() const { return m_record ? m_record->getLatestRecordUid() : 0; }

    void onResetWnd() override;

private:
    void onReplayClicked();

    RefPtr<QOR_RaceRecord> m_record;
    Replay m_replay;
    RefPtr<Label> m_ttfAtkName;
    RefPtr<Label> m_ttfDefName;
    RefPtr<Label> m_ttfWin;
    RefPtr<Node> m_spAtkWin;
    RefPtr<Node> m_spAtkLose;
    RefPtr<Node> m_spDefWin;
    RefPtr<Node> m_spDefLose;
};

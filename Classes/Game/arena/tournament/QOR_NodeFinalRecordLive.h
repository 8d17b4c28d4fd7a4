#pragma once

#include "Game/arena/tournament/QOR_NodeGroupRecordLive.h"
#include "Game/arena/tournament/QOR_RaceRoundRecord.h"

/// The cell of one round of a final match, with the running score.
class QOR_NodeFinalRecordLive : public QOR_ResWindow {
public:
    using Replay = QOR_NodeGroupRecordLive::Replay;

    QOR_NodeFinalRecordLive();

    /// Null when the layout cannot be read.
    static RefPtr<QOR_NodeFinalRecordLive> create(RefPtr<QOR_RaceRoundRecord> round, Replay replay);
    static Size getNodeSize() { return nodeSizeOf<QOR_NodeFinalRecordLive>(); }

    void setData(RefPtr<QOR_RaceRoundRecord> round);
    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void onReplayClicked();

    RefPtr<QOR_RaceRoundRecord> m_round;
    Replay m_replay;
    RefPtr<Label> m_labelAtkName;
    RefPtr<Label> m_labelDefName;
    RefPtr<Label> m_labelAtkScore;
    RefPtr<Label> m_labelDefScore;
    RefPtr<Label> m_labelWin;
};

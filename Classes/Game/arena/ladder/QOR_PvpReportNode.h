/*
 * Ties one QOR_HistData to the callback that receives it on replay. Both arrive through create,
 * and SetDataHistData can put another report into the same node later.
 */
#pragma once

#include "Game/arena/ladder/QOR_HistData.h"
#include "Game/core/window/QOR_ResWindow.h"

class QOR_RichText;

/// One battle report: its age, its sentence and the button that replays it.
class QOR_PvpReportNode : public QOR_ResWindow {
public:
    using ReplayCallback = std::function<void(const QOR_HistData&)>;

    QOR_PvpReportNode();
    // QOR_RichText is incomplete in this header, so code that destroys m_sentence belongs where
    // the full type is known.
    ~QOR_PvpReportNode() override;

    static RefPtr<QOR_PvpReportNode> create(RefPtr<QOR_HistData> report, ReplayCallback onReplay);
    static Size getUnitSize() { return nodeSizeOf<QOR_PvpReportNode>(); }

    void SetDataHistData(RefPtr<QOR_HistData> report);
    void onResetWnd() override;

private:
    void onFinishedInitialize() override;
    void OnClickReplay();

    RefPtr<QOR_HistData> m_report;
    ReplayCallback m_onReplay;
    RefPtr<QOR_RichText> m_sentence;

    RefPtr<Node> m_pNodeRichBox;
    RefPtr<Label> m_pLabelTime;
};

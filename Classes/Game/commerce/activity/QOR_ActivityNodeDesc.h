#pragma once

#include "Game/commerce/activity/QOR_AcitivityData.h"
#include "Game/core/window/QOR_ResWindow.h"

struct QOR_ActivityCallBackProcess;

/// The head of an activity's pane: its description, the player's progress and the time until it ends. When that
/// time runs out it drops the activity and has the window rebuild.
class QOR_ActivityNodeDesc : public QOR_ResWindow {
public:
    QOR_ActivityNodeDesc();

    static RefPtr<QOR_ActivityNodeDesc> create(const RefPtr<QOR_AcitivityData>& record);
    static Size getUnitSize() { return nodeSizeOf<QOR_ActivityNodeDesc>(); }
    void SetCallBackProcess(QOR_ActivityCallBackProcess* process) { m_process = process; }

    void onResetWnd() override;

protected:
    void onFinishedInitialize() override;

private:
    void setNomCount(activity::Kind type, u32 value);
    void check();
    void onReChargeClicked();

    RefPtr<QOR_AcitivityData> m_record;
    QOR_ActivityCallBackProcess* m_process = nullptr;
    RefPtr<Label> m_pDiscription;
    RefPtr<Label> m_pTimeCount;
    RefPtr<Label> m_pDetail;
    /// What the layout holds for an entry that shares it.
    RefPtr<Node> m_pDrawPart;
};

#pragma once

#include "Game/commerce/task/QOR_TaskData.h"
#include "Game/core/window/QOR_ResWindow.h"

/// A daily task's row: what it asks, how far the player is, the activity points that it gives, and the button that
/// goes to its feature.
class QOR_TaskNodeUnit : public QOR_ResWindow {
public:
    using GoCallback = std::function<void(FunctionType)>;

    static Size getNodeSize();

    QOR_TaskNodeUnit() : QOR_TaskNodeUnit("res/task_node_unit.ccbi") {}

    void setData(const RefPtr<QOR_TaskData>& task);
    void setGoCallback(GoCallback go) { m_go = std::move(go); }
    void onResetWnd() override;

protected:
    explicit QOR_TaskNodeUnit(std::string layoutPath);

    /// The go button.
    virtual void onSkipClicked();
    void showCommon();

    RefPtr<QOR_TaskData> m_task;
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelDescription;
    RefPtr<Label> m_pLabelProgress;
    RefPtr<Label> m_pLabelPoint;
    RefPtr<Button> m_pBtnGo;
    RefPtr<Sprite> m_pTaskIcon;

private:
    GoCallback m_go;
};

/*
 * Declares the pane that shows one activity, holding a counted reference to its record and a plain
 * pointer to callbacks owned by the window.
 */
#pragma once

#include "Game/commerce/activity/QOR_AcitivityData.h"
#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"

class QOR_ActivityNodeDesc;
class QOR_FunctionActivity;
struct QOR_ActivityCallBackProcess;

/// The chosen activity: its name, its description cell and the table of its entries.
class QOR_ActivityLayerDetail : public FeatureWindow<QOR_FunctionActivity> {
public:
    QOR_ActivityLayerDetail();

    static RefPtr<QOR_ActivityLayerDetail> create(QOR_FunctionActivity& activities,
                                                  const RefPtr<QOR_AcitivityData>& record);
    // The record must not be null: its name is read at once.
    void SetActivityData(const RefPtr<QOR_AcitivityData>& record);
    void SetCallBackProcess(QOR_ActivityCallBackProcess* process);

    void onResetWnd() override;

protected:
    void onFinishedInitialize() override;

private:
    RefPtr<Node> createUnit(const RefPtr<QOR_ActivityDraw>& draw) const;
    /// Reloads the table with the same rows in view.
    void reloadInPlace();
    void onDetail();
    void onClaim(const activity::ClaimReply& reply);
    void onDrawUpdate();
    void onValueUpdate();

    // A reference of its own, so an activity dropped from the controller's list stays readable
    // while the pane exists.
    RefPtr<QOR_AcitivityData> m_record;
    RefPtr<TableView> m_table;
    QOR_TableViewDataSource<RefPtr<QOR_ActivityDraw>> m_source;
    // Not owned. It is handed on to the description cell and to each new row cell.
    QOR_ActivityCallBackProcess* m_process = nullptr;
    // Null before SetActivityData or when the cell could not be made, so each use checks it.
    RefPtr<QOR_ActivityNodeDesc> m_desc;

    RefPtr<Menu> m_pNodeMenu;
    RefPtr<Label> m_pEventName1;
    RefPtr<Label> m_pEventName;
    RefPtr<Node> m_pNodeScroller;
    RefPtr<Node> m_pNodeDes;
};

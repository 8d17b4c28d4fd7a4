#pragma once

#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/core/window/FeatureWindow.h"
#include "Game/partners/troops/QOR_LayerTacticalDeploymentTroopsInfo.h"

class QOR_FunctionTacticalDeploymentTroops;

/// The list of the player's troops. The controller hears each reply first, so this only redraws.
class QOR_LayerTacticalDeploymentTroopsMain : public FeatureWindow<QOR_FunctionTacticalDeploymentTroops> {
public:
    QOR_LayerTacticalDeploymentTroopsMain();

    void onResetWnd() override { refresh(); }

private:
    void onTroopsChanged();

    void onFinishedInitialize() override;
    void refresh();
    RefPtr<Node> createNode(const RefPtr<TroopInfo>& record, int index);

    void onActivation(u32 tdtId);
    void onUpgrade(const RefPtr<TroopInfo>& record);
    void onUpgradeOk(u32 tdtId);
    void onSpeedUp(const RefPtr<TroopInfo>& record);

    /// Last first, as the table fills from the bottom.
    RefList<TroopInfo> m_shown;
    QOR_TableViewDataSource<RefPtr<TroopInfo>> m_source{m_shown};
    RefPtr<TableView> m_table;
    /// Once a troop has been activated or upgraded here, the list no longer jumps to its top.
    u32 m_lastActedKind = 0;
    RefPtr<Node> m_pScrollNode;
};

#pragma once

#include "Game/core/lists/QOR_TableViewDataSource.h"
#include "Game/family/buildings/BuildingIds.h"
#include "Game/family/buildings/QOR_FamilyBuildingWindow.h"
#include "Game/family/guild/QOR_FamilyConCost.h"

/// The hall: the ways to contribute to the family, and who gave what lately.
class QOR_LayerFamilyBuilding : public QOR_FamilyBuildingWindow {
public:
    QOR_LayerFamilyBuilding();

    void onResetWnd() override;
    void updateRichText();

protected:
    void onFinishedInitialize() override;

private:
    void onHall();
    void onCon(const guild::ConReply& reply);

    RefPtr<Node> m_pNodeLog;
    RefPtr<Node> m_pNodeBuild;

    QOR_TableViewDataSource<RefPtr<QOR_FamilyConCost>> m_source;
    RefPtr<TableView> m_table;
    RefPtr<ScrollView> m_log;
};

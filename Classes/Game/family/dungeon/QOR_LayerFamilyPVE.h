#pragma once

#include "Game/family/buildings/QOR_FamilyBuildingWindow.h"

/// The guild dungeon: its chapters in a column, each locked, ahead, under way or cleared.
class QOR_LayerFamilyPVE : public QOR_FamilyBuildingWindow {
public:
    QOR_LayerFamilyPVE();

    void onResetWnd() override;

protected:
    void onFinishedInitialize() override;

private:
    void onDungeon();

    RefPtr<Node> m_pNodeList;
    RefPtr<ScrollView> m_scroll;
};

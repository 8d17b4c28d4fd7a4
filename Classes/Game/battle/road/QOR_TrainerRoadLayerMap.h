#pragma once

#include "Game/battle/road/QOR_TrainerRoadProcess.h"
#include "Game/battle/road/RoadIds.h"
#include "Game/core/window/QOR_ResWindow.h"

class QOR_FunctionTrainerRoad;

/// The whole road, from the bottom up: its stages and boxes on the anchors of the layout.
class QOR_TrainerRoadLayerMap : public QOR_ResWindow {
public:
    explicit QOR_TrainerRoadLayerMap(QOR_FunctionTrainerRoad* controller);

    /// Adds the stages and boxes. Rows of the table beyond the last anchor are left out.
    void SetProcess(QOR_TrainerRoadProcess process);
    void onResetWnd() override;
    /// The place of the current stage, in the map's space; null until one is known.
    Node* getActivtedNode() const { return m_activated; }

private:
    using Anchors = std::array<RefPtr<Node>, road::kStageCount>;

    engine::Weak<QOR_FunctionTrainerRoad> m_controller;
    QOR_TrainerRoadProcess m_process;
    Anchors m_stageAnchors;
    Anchors m_boxAnchors;
    RefPtr<Node> m_activated;
};

/*
 * Declares the map's box node, which remembers the last status it was given and uses it to decide
 * what a tap does.
 */
#pragma once

#include "Game/battle/road/QOR_TrainerRoadProcess.h"
#include "Game/battle/road/QOR_TrainerRoadRewardBox.h"
#include "Game/battle/road/RoadIds.h"
#include "Game/core/window/QOR_ResWindow.h"

/// A box on the road's map, centred on its origin.
class QOR_TrainerRoadNodeBox : public QOR_ResWindow {
public:
    QOR_TrainerRoadNodeBox(RefPtr<QOR_TrainerRoadRewardBox> box, const QOR_TrainerRoadProcess& process);

    void setStatus(ERoadBoxStatus status);

private:
    void onFinishedInitialize() override;
    void onBoxClicked();

    RefPtr<QOR_TrainerRoadRewardBox> m_box;
    // A reference into the map that created this node, so the map's member must outlive it.
    const QOR_TrainerRoadProcess& m_process;
    ERoadBoxStatus m_status = ERoadBoxStatus::Locked;

    RefPtr<Menu> m_pNodeMenu;
    RefPtr<Node> m_pNodeEffect;
    RefPtr<Sprite> m_pSpriteStatus;
};

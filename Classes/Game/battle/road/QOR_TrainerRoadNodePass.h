#pragma once

#include "Game/battle/road/QOR_TrainerRoadDungeon.h"
#include "Game/battle/road/QOR_TrainerRoadProcess.h"
#include "Game/battle/road/RoadIds.h"
#include "Game/core/window/QOR_ResWindow.h"

/// A stage on the road's map, centred on its origin. Its master stays unknown until the player reaches it.
class QOR_TrainerRoadNodePass : public QOR_ResWindow {
public:
    QOR_TrainerRoadNodePass(RefPtr<QOR_TrainerRoadDungeon> stage, const QOR_TrainerRoadProcess& process);

    /// `current` marks the stage that is to be fought next.
    void setStatus(ERoadDungeonStatus status, bool current);

private:
    void onFinishedInitialize() override;
    void onDungeonClicked();
    bool isLocked() const { return m_status == ERoadDungeonStatus::NotPassed && !m_current; }

    RefPtr<QOR_TrainerRoadDungeon> m_stage;
    const QOR_TrainerRoadProcess& m_process;
    ERoadDungeonStatus m_status = ERoadDungeonStatus::NotPassed;
    bool m_current = false;
    RefPtr<engine::Picture> m_lockedPicture;

    RefPtr<Menu> m_pNodeMenu;
    RefPtr<Node> m_pNodeActivity;
    RefPtr<Label> m_pName;
    RefPtr<Label> m_pName1;
    RefPtr<Sprite> m_pSpriteStatus;
};

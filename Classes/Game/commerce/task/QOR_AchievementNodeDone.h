#pragma once

#include "Game/commerce/task/QOR_TaskNodeAchievementUnit.h"

/// The banner that slides over the game when an achievement has been finished. It goes when its animation ends.
class QOR_AchievementNodeDone : public QOR_TaskNodeAchievementUnit {
public:
    QOR_AchievementNodeDone() : QOR_TaskNodeAchievementUnit("res/task_achievement_node_active.ccbi") {}

    void setFinishCallback(Callback finished) { m_finished = std::move(finished); }
    void onResetWnd() override;

private:
    void onEnter() override;
    void onOver();

    Callback m_finished;
};

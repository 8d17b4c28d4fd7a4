#pragma once

#include "Game/shell/entrance/QOR_FunctionEntrance.h"

class QOR_FunctionTask;

/// The achievements' button, with a red point while a reward waits. Its feature is the achievements', its data the
/// tasks'.
class QOR_AchievementNodeEntrance : public QOR_FunctionEntrance {
public:
    QOR_AchievementNodeEntrance();

    void setTaskFunction(QOR_FunctionTask* tasks) { m_tasks = tasks; }
    void refresh();
    void onResetWnd() override;

private:
    void onFinishedInitialize() override;

    engine::Weak<QOR_FunctionTask> m_tasks;
};

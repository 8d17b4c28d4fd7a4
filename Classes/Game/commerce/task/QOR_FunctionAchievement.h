#pragma once

#include "Game/core/function/QOR_Function.h"

class QOR_FunctionTask;

/// The achievements' controller. The achievements are a list of the tasks', so the task controller makes their
/// window and entrance.
class QOR_FunctionAchievement : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Achievement;

    QOR_FunctionAchievement() : QOR_Function(kType) {}

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;

    /// Null while the registry has no task controller.
    QOR_FunctionTask* safeGetTargetFunction();

private:
    engine::Weak<QOR_FunctionTask> m_tasks;
};

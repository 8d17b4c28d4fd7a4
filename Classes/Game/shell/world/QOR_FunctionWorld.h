#pragma once

#include "Game/core/function/QOR_Function.h"

/// The controller of the world map.
class QOR_FunctionWorld : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::World;

    QOR_FunctionWorld() : QOR_Function(kType) {}

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
};

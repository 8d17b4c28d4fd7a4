/*
 * Ties the home feature's type to the controller that makes its window and its entrance in the
 * menu.
 */
#pragma once

#include "Game/core/function/QOR_Function.h"

/// The controller of the home screen.
class QOR_FunctionHome : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Home;

    QOR_FunctionHome() : QOR_Function(kType) {}

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
};

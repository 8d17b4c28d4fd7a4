#pragma once

#include "Game/core/function/QOR_Function.h"

/// Gold into coins, a few times a day by VIP level. It keeps no state: the role has the counts.
class QOR_FunctionChangeCoin : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::ChangeCoin;

    QOR_FunctionChangeCoin() : QOR_Function(kType) {}

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
};

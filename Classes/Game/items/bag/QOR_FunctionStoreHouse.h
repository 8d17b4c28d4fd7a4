#pragma once

#include "Game/core/function/QOR_Function.h"

/// The bag. It has no state of its own: the items are in `QOR_ItemDataCenter`.
class QOR_FunctionStoreHouse : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::StoreHouse;

    QOR_FunctionStoreHouse() : QOR_Function(kType) {}

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
};

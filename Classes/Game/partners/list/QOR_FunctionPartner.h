#pragma once

#include "Game/core/function/QOR_Function.h"

/// The feature that lists the player's partners. It has no state of its own: they are in `QOR_PartnerDataCenter`.
class QOR_FunctionPartner : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::Partner;

    QOR_FunctionPartner() : QOR_Function(kType) {}

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
};

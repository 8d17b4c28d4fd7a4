#pragma once

#include "Game/core/function/QOR_Function.h"

/// The page of goods paid in badges, some for a good enough arena rank.
class QOR_FunctionBadgeShop : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::BadgeShop;

    QOR_FunctionBadgeShop() : QOR_Function(kType) { s_instance = this; }
    ~QOR_FunctionBadgeShop() override
    {
        if (s_instance == this)
            s_instance = nullptr;
    }

    static QOR_FunctionBadgeShop* getInstance() { return s_instance; }
    RefPtr<engine::Node> createMainWindow(const std::any& param) override;

private:
    static inline QOR_FunctionBadgeShop* s_instance = nullptr;
};

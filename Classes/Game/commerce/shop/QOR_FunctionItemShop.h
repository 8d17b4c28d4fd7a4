/*
 * Gives the item shop page a controller of its own type, through which its window is made on
 * demand.
 */
#pragma once

#include "Game/core/function/QOR_Function.h"

/// The page of everyday goods.
class QOR_FunctionItemShop : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::ItemShop;

    QOR_FunctionItemShop() : QOR_Function(kType) { s_instance = this; }
    ~QOR_FunctionItemShop() override
    {
        // Clears the pointer only while it names this object, so a newer instance stays reachable.
        if (s_instance == this)
            s_instance = nullptr;
    }

    static QOR_FunctionItemShop* getInstance() { return s_instance; }
    RefPtr<engine::Node> createMainWindow(const std::any& param) override;

private:
    static inline QOR_FunctionItemShop* s_instance = nullptr;
};

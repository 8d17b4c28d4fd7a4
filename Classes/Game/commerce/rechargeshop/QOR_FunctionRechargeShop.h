#pragma once

#include "Game/core/function/QOR_Function.h"

/// The shop of gold for real money. The shops' controller makes it; the registry keeps only that one.
class QOR_FunctionRechargeShop : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::RechargeShop;

    /// What was on show when the shop opened over it, and the registry's word on it then.
    struct ReturnPoint {
        FunctionType current = FunctionType::Home;
        FunctionType underCurrent = FunctionType::Home;
    };

    QOR_FunctionRechargeShop();

    /// Opens the shop over whatever is on show, so that closing it goes back there.
    static bool enterOverCurrent();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override { SendActivityDayPayMul(); }

    u8 getDayPayMul() const { return m_dayPay; }
    static void SendActivityDayPayMul();

private:
    void onDayPay(QOR_MsgBuffer& reply);

    u8 m_dayPay = 0;
};

#pragma once

#include "Game/core/function/QOR_Function.h"

/// The shop of gold for real money. The shops' controller makes it; the registry keeps only that one.
class QOR_FunctionRechargeShop : public QOR_Function {
public:
    static constexpr FunctionType kType = FunctionType::RechargeShop;

    QOR_FunctionRechargeShop();

    RefPtr<engine::Node> createMainWindow(const std::any& param) override;
    RefPtr<engine::Node> createEntrance() override;
    void onLoading() override { SendActivityDayPayMul(); }

    u8 getDayPayMul() const { return m_dayPay; }
    static void SendActivityDayPayMul();

private:
    void onDayPay(QOR_MsgBuffer& reply);

    u8 m_dayPay = 0;
};

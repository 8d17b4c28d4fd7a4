#pragma once

#include "Engine/services/Plugins.h"

namespace desktop {

/// Stands in for a store's payment service. No money moves: a purchase ends in the next frame, with a made-up
/// receipt that only the sandbox accepts.
class StandInPaymentPlugin : public engine::PaymentPlugin {
public:
    void configure(const engine::PluginParams&) override {}
    void setListener(engine::PayResultListener* listener) override { m_listener = listener; }
    void pay(const engine::PluginParams& params) override;
    void confirmPurchase(const engine::PluginParams& params) override { m_lastConfirmation = params; }

    /// How purchases end from now on. They succeed at first.
    void setResult(engine::PayResult result) { m_result = result; }
    const engine::PluginParams& lastPurchase() const { return m_lastPurchase; }
    const engine::PluginParams& lastConfirmation() const { return m_lastConfirmation; }

private:
    engine::Weak<engine::PayResultListener> m_listener;
    engine::PayResult m_result = engine::PayResult::Succeeded;
    int m_receipts = 0;
    engine::PluginParams m_lastPurchase;
    engine::PluginParams m_lastConfirmation;
};

} // namespace desktop

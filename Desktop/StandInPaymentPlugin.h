#pragma once

#include "Engine/services/Plugins.h"

#include <string_view>

namespace desktop {

/// The value of the "payments" setting that brings in a stand-in where no channel is named.
inline constexpr std::string_view kStandInPayments = "stand-in";

/// Stands in for a store's payment service. No money moves: a purchase ends with a made-up receipt that only the
/// sandbox accepts. A channel's stand-in ends it in the next frame and leaves the rest to the game server's
/// receipt check. Without a channel the stand-in plays the store's own server too: it tells the account server's
/// notify address what was bought, and the purchase ends once that address has taken it.
class StandInPaymentPlugin : public engine::PaymentPlugin {
public:
    enum class Report { ByReceipt, ToNotifyAddress };

    explicit StandInPaymentPlugin(Report report = Report::ByReceipt) : m_report(report) {}

    void configure(const engine::PluginParams&) override {}
    void setListener(engine::PayResultListener* listener) override { m_listener = listener; }
    void pay(const engine::PluginParams& params) override;
    void confirmPurchase(const engine::PluginParams& params) override { m_lastConfirmation = params; }

    /// How purchases end from now on. They succeed at first.
    void setResult(engine::PayResult result) { m_result = result; }
    const engine::PluginParams& lastPurchase() const { return m_lastPurchase; }
    const engine::PluginParams& lastConfirmation() const { return m_lastConfirmation; }

private:
    void notify(const engine::PluginParams& params, const std::string& receipt);
    void finish(engine::PayResult result, const std::string& receipt, const engine::PluginParams& params);

    Report m_report;
    engine::Weak<engine::PayResultListener> m_listener;
    engine::PayResult m_result = engine::PayResult::Succeeded;
    int m_receipts = 0;
    engine::PluginParams m_lastPurchase;
    engine::PluginParams m_lastConfirmation;
};

} // namespace desktop

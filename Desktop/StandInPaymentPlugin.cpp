#include "Desktop/StandInPaymentPlugin.h"

#include "Engine/loop/Loop.h"

#include <fmt/core.h>

namespace desktop {

void StandInPaymentPlugin::pay(const engine::PluginParams& params)
{
    m_lastPurchase = params;
    const std::string receipt =
        m_result == engine::PayResult::Succeeded ? fmt::format("local-receipt-{}", ++m_receipts) : std::string();
    engine::loop::post(guarded([this, result = m_result, receipt, params] {
        if (m_listener)
            m_listener->onPayResult(result, receipt, params);
    }));
}

} // namespace desktop

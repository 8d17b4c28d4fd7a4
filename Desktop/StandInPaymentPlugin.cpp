#include "Desktop/StandInPaymentPlugin.h"

#include "Engine/base/Log.h"
#include "Engine/loop/Loop.h"
#include "Engine/services/Host.h"
#include "Engine/services/Http.h"

#include <fmt/core.h>

namespace desktop {

namespace {

/// What a store's server passes on of a purchase: whose it is, which package, and the proof of the login.
constexpr const char* kNotifiedKeys[] = {"Accid", "ServerId", "RoleID", "Id", "OrderId", "AccessToken"};

std::string valueOf(const engine::PluginParams& params, const char* key)
{
    const auto found = params.find(key);
    return found == params.end() ? std::string() : found->second;
}

} // namespace

void StandInPaymentPlugin::pay(const engine::PluginParams& params)
{
    m_lastPurchase = params;
    const bool succeeds = m_result == engine::PayResult::Succeeded;
    const std::string receipt = succeeds ? fmt::format("local-receipt-{}", ++m_receipts) : std::string();
    if (succeeds && m_report == Report::ToNotifyAddress)
        return notify(params, receipt);
    engine::loop::post(guarded([this, result = m_result, receipt, params] { finish(result, receipt, params); }));
}

void StandInPaymentPlugin::notify(const engine::PluginParams& params, const std::string& receipt)
{
    const std::string address = valueOf(params, "NotifyUrl");
    if (!engine::isWebLink(address)) {
        engine::log::warning("The account server gave no notify address; the stand-in cannot take payments");
        engine::loop::post(guarded([this, params] { finish(engine::PayResult::Failed, {}, params); }));
        return;
    }
    std::string form = "receipt=" + engine::http::urlEncode(receipt);
    for (const char* key : kNotifiedKeys)
        form += fmt::format("&{}={}", key, engine::http::urlEncode(valueOf(params, key)));
    engine::http::post(address, std::move(form), "payment notice", *this,
                       [this, receipt, params](const engine::http::Response& reply) {
                           finish(reply.isOk() ? engine::PayResult::Succeeded : engine::PayResult::Failed,
                                  reply.isOk() ? receipt : std::string(), params);
                       });
}

void StandInPaymentPlugin::finish(engine::PayResult result, const std::string& receipt,
                                  const engine::PluginParams& params)
{
    if (m_listener)
        m_listener->onPayResult(result, receipt, params);
}

} // namespace desktop

#pragma once

#include "Desktop/StandInPaymentPlugin.h"
#include "Desktop/StandInUserPlugin.h"
#include "Engine/services/Host.h"

namespace desktop {

/// The host bridge of a desktop. It opens links in the browser and its analytics send nothing. It has no plugin
/// unless the settings name a channel; then stand-ins answer to that channel's two class names. Without a channel,
/// the "payments" setting can still bring in a stand-in for payments alone.
class DesktopHost : public engine::Host {
public:
    using Host::Host;

    bool hasPlugin(std::string_view className) const override;
    std::unique_ptr<engine::UserPlugin> loadUserPlugin(std::string_view className) override;
    std::unique_ptr<engine::PaymentPlugin> loadPaymentPlugin(std::string_view className) override;

    /// The plugins that are loaded now, or null.
    StandInUserPlugin* userPlugin() const { return m_userPlugin.get(); }
    StandInPaymentPlugin* paymentPlugin() const { return m_paymentPlugin.get(); }

protected:
    bool showLink(const std::string& url) override;

private:
    bool isChannelClass(std::string_view className, std::string_view prefix) const;

    engine::Weak<StandInUserPlugin> m_userPlugin;
    engine::Weak<StandInPaymentPlugin> m_paymentPlugin;
};

} // namespace desktop

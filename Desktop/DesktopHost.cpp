#include "Desktop/DesktopHost.h"

#include "Engine/base/Log.h"

#include <SDL.h>

namespace desktop {

namespace {

constexpr std::string_view kUserPrefix = "User";
constexpr std::string_view kPaymentPrefix = "IAPOnline";

} // namespace

bool DesktopHost::hasPlugin(std::string_view className) const
{
    return isChannelClass(className, kUserPrefix) || isChannelClass(className, kPaymentPrefix);
}

std::unique_ptr<engine::UserPlugin> DesktopHost::loadUserPlugin(std::string_view className)
{
    if (!isChannelClass(className, kUserPrefix))
        return nullptr;
    auto plugin = std::make_unique<StandInUserPlugin>(std::string(className), settings().channel);
    m_userPlugin = plugin.get();
    return plugin;
}

std::unique_ptr<engine::PaymentPlugin> DesktopHost::loadPaymentPlugin(std::string_view className)
{
    using Report = StandInPaymentPlugin::Report;
    // In this case the class name does not matter: with no channel set, isChannelClass is false
    // for every name.
    const bool standsInWithoutChannel = settings().channel.empty() && settings().payments == kStandInPayments;
    if (!isChannelClass(className, kPaymentPrefix) && !standsInWithoutChannel)
        return nullptr;
    auto plugin =
        std::make_unique<StandInPaymentPlugin>(standsInWithoutChannel ? Report::ToNotifyAddress : Report::ByReceipt);
    // Taken before the return, which moves ownership out of this function.
    m_paymentPlugin = plugin.get();
    return plugin;
}

bool DesktopHost::showLink(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) == 0)
        return true;
    engine::log::warning("Cannot open {}: {}", url, SDL_GetError());
    return false;
}

bool DesktopHost::isChannelClass(std::string_view className, std::string_view prefix) const
{
    const std::string& channel = settings().channel;
    // An empty channel is refused first, or the bare prefix would match. With channel "Abc",
    // "UserAbc" matches but "UserAbcd" does not.
    return !channel.empty() && className.starts_with(prefix) && className.substr(prefix.size()) == channel;
}

} // namespace desktop

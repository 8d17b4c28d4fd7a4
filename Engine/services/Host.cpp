/*
 * Keeps the one installed host and gives the answers of a host with no platform behind it. `host`
 * makes a plain one when none is installed, so it also recovers from a null `setHost`. `openLink`
 * checks a link before the virtual `showLink` sees it.
 */
#include "Engine/services/Host.h"

#include "Engine/base/Immortal.h"
#include "Engine/base/Log.h"

#include <strings.h>

#include <algorithm>

namespace engine {

namespace {

std::unique_ptr<Host>& installedHost()
{
    static Immortal<std::unique_ptr<Host>> instance;
    return *instance;
}

} // namespace

Host::Host(LaunchSettings settings, AppFacts app, DeviceFacts device)
    : m_settings(std::move(settings)), m_app(std::move(app)), m_device(std::move(device))
{}

Host::~Host() = default;

bool Host::hasPlugin(std::string_view) const
{
    return false;
}

std::unique_ptr<UserPlugin> Host::loadUserPlugin(std::string_view)
{
    return nullptr;
}

std::unique_ptr<PaymentPlugin> Host::loadPaymentPlugin(std::string_view)
{
    return nullptr;
}

bool Host::openLink(const std::string& url)
{
    if (isWebLink(url))
        return showLink(url);
    log::warning("Refused to open a link that is not a web address");
    return false;
}

bool Host::showLink(const std::string&)
{
    return false;
}

Host& host()
{
    if (!installedHost())
        installedHost() = std::make_unique<Host>();
    return *installedHost();
}

// Destroys the previous host, so references that `host` returned earlier are no longer valid.
void setHost(std::unique_ptr<Host> installed)
{
    installedHost() = std::move(installed);
}

bool isWebLink(std::string_view url)
{
    const auto hasScheme = [url](std::string_view scheme) {
        return url.size() > scheme.size() && ::strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    // Taken as unsigned, because bytes of UTF-8 text from 0x80 up could otherwise be negative and
    // count as blank.
    const auto isBlank = [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; };
    return (hasScheme("http://") || hasScheme("https://")) && std::ranges::none_of(url, isBlank);
}

} // namespace engine

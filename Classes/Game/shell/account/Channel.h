#pragma once

#include <string>
#include <string_view>

class JsonObject;

namespace engine {
class Host;
}

/// One app store that the game is sold through.
struct Channel {
    int platformId = 0;
    /// What follows "User" and "IAPOnline" in its plugins' class names. Empty on a device without a store.
    std::string_view name;
    /// Its login at the account server: "{key}" stands for a value of the store's login parameters, and "{%key}"
    /// for that value URL-encoded.
    std::string_view loginPattern;

    /// The first channel of the table whose user plugin the host has.
    static Channel detect(const engine::Host& host);

    std::string userPluginClass() const;
    std::string paymentPluginClass() const;
    std::string loginPath(const JsonObject& loginParams) const;
};

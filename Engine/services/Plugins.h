#pragma once

#include "Engine/base/Tracked.h"

#include <map>
#include <string>

namespace engine {

using PluginParams = std::map<std::string, std::string>;

class UserPlugin;

enum class UserAction {
    InitSucceeded = 0,
    InitFailed = 1,
    LoginSucceeded = 2,
    LoginFailed = 3,
    LoggedOut = 4,
    LogoutRequested = 6,
    LoginParamsChanged = 7,
};

/// Hears what a user plugin has to report: on the main thread, and never from inside a call to the plugin.
class UserActionListener : public Tracked {
public:
    virtual ~UserActionListener() = default;
    virtual void onActionResult(UserPlugin& plugin, UserAction action, const std::string& message) = 0;
};

/// A store channel's login service. Destroying the plugin unloads it.
class UserPlugin : public Tracked {
public:
    /// Some channels let the player choose between two outside accounts.
    enum class Login { Default, QQ, WeChat };
    enum class Report { Login, RoleCreated, RoleInfo, LevelUp };

    virtual ~UserPlugin() = default;

    virtual std::string pluginName() const = 0;
    virtual std::string channelName() const = 0;

    virtual void setDebugMode(bool enabled) = 0;
    /// The listener is not owned, and may go before the plugin.
    virtual void setListener(UserActionListener* listener) = 0;
    virtual void init(const PluginParams& params) = 0;
    virtual bool isInitialised() const = 0;

    virtual void login(Login way) = 0;
    virtual void logout() = 0;
    virtual bool isLoggedIn() const = 0;
    /// A JSON object with the channel's proof of the login. It is a secret: keep it out of the log.
    virtual std::string loginParams() const = 0;

    virtual void openUserCenter() = 0;
    virtual void report(Report report, const PluginParams& params) = 0;
};

enum class PayResult { Succeeded = 0, Failed = 1, Cancelled = 2 };

/// Hears how a purchase ended: on the main thread, and never from inside a call to the plugin.
class PayResultListener : public Tracked {
public:
    virtual ~PayResultListener() = default;
    /// After a success `message` is the receipt. `params` are those of the purchase.
    virtual void onPayResult(PayResult result, const std::string& message, const PluginParams& params) = 0;
};

/// A store channel's payment service. Destroying the plugin unloads it.
class PaymentPlugin : public Tracked {
public:
    virtual ~PaymentPlugin() = default;

    virtual void configure(const PluginParams& params) = 0;
    /// The listener is not owned, and may go before the plugin.
    virtual void setListener(PayResultListener* listener) = 0;
    virtual void pay(const PluginParams& params) = 0;
    /// Tells the store that the game server has verified a receipt.
    virtual void confirmPurchase(const PluginParams& params) = 0;
};

} // namespace engine

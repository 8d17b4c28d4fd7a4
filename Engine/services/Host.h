#pragma once

#include "Engine/services/Analytics.h"
#include "Engine/services/Plugins.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// What the operator of the game supplies at launch. None of it is built into the client.
struct LaunchSettings {
    /// Base addresses, ending in "/".
    std::string accountServer;
    std::string updateServer;
    std::string passwordSalt;
    std::string signingString;
    std::string analyticsKey;
    std::string displayName;
    /// The store channel, as it follows "User" and "IAPOnline" in its plugins' class names. Empty for none.
    std::string channel;
    /// Who takes payments when no channel is named: "stand-in" for a stand-in that tells the account server's
    /// notify address, as a store's own server would. Empty for nobody.
    std::string payments;
    /// Where the developer tools write their code, ending in "/". Empty for none.
    std::string developerFolder;
    /// The file of a battle record for the developer to replay, and the name over its defenders.
    std::string developerRecord;
    std::string developerRecordTitle;
};

struct AppFacts {
    std::string version;
    std::string projectName;
    std::string projectId;
    /// The platform id behind a channel that stands for several stores.
    int realPlatformId = 0;
};

struct DeviceFacts {
    std::string name;
    std::string model;
    std::string imei;
    std::string resolution;
    std::string networkProvider;
    std::string memorySize;
    std::string osVersion;
    std::string ipAddress;
    std::string macAddress;
    std::string screenInfo;
    std::string networkStatus;
    std::string brand;
    /// Tells this installation from all others; a guest account hangs on it.
    std::string uniqueId;
};

/// The bridge to whatever the game runs in. This base has no plugin, opens nothing and sends nothing.
class Host {
public:
    explicit Host(LaunchSettings settings = {}, AppFacts app = {}, DeviceFacts device = {});
    virtual ~Host();

    const LaunchSettings& settings() const { return m_settings; }
    const AppFacts& app() const { return m_app; }
    const DeviceFacts& device() const { return m_device; }

    virtual bool hasPlugin(std::string_view className) const;
    /// Null when there is no such plugin.
    virtual std::unique_ptr<UserPlugin> loadUserPlugin(std::string_view className);
    virtual std::unique_ptr<PaymentPlugin> loadPaymentPlugin(std::string_view className);

    /// Shows an http or https link outside the game. False for any other link, and when it cannot be shown.
    bool openLink(const std::string& url);

    /// Notices to the channel.
    virtual void notifyEnterGame() {}
    virtual void notifyQuest(const std::string& /*quest*/, int /*state*/, const std::string& /*kind*/) {}
    virtual void notifyChannelUser(const std::string& /*userId*/, const std::string& /*accountId*/) {}

    virtual GameAnalytics& analytics() { return m_analytics; }
    virtual UserStatistics& statistics() { return m_statistics; }

protected:
    /// Gets only the links that `openLink` has accepted.
    virtual bool showLink(const std::string& url);

private:
    LaunchSettings m_settings;
    AppFacts m_app;
    DeviceFacts m_device;
    GameAnalytics m_analytics;
    UserStatistics m_statistics;
};

/// The installed host; a plain `Host` until another is installed. Main thread only.
Host& host();
/// Null goes back to the plain one.
void setHost(std::unique_ptr<Host> installed);

/// Whether `url` starts with "http://" or "https://", goes on, and holds no space or control character.
bool isWebLink(std::string_view url);

} // namespace engine

#pragma once

#include <optional>
#include <string>

namespace engine {

/// The sink for who is playing and how far they get. This base sends nothing.
class GameAnalytics {
public:
    /// What is known about the current account. An empty field keeps its earlier value.
    struct AccountFacts {
        std::optional<std::string> name;
        std::optional<int> type;
        std::optional<int> age;
        std::optional<int> gender;
        std::optional<int> level;
        std::optional<std::string> gameServer;
    };

    virtual ~GameAnalytics() = default;

    virtual void start(const std::string& /*applicationKey*/, const std::string& /*channel*/) {}
    /// Makes this account the current one.
    virtual void setAccount(const std::string& /*accountId*/) {}
    virtual void describeAccount(const AccountFacts& /*facts*/) {}
    virtual void beginMission(const std::string& /*mission*/) {}
    virtual void completeMission(const std::string& /*mission*/) {}
};

/// The sink that counts new and returning players per channel. This base sends nothing.
class UserStatistics {
public:
    struct User {
        std::string accountId;
        int gender = 0;
        std::string age;
        std::string serverId;
    };

    virtual ~UserStatistics() = default;

    virtual void start(const std::string& /*appId*/, const std::string& /*channelId*/) {}
    virtual void registerUser(const User& /*user*/, const std::string& /*platformId*/) {}
    virtual void loginUser(const User& /*user*/, int /*level*/) {}
};

} // namespace engine

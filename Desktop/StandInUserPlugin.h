#pragma once

#include "Engine/services/Plugins.h"

#include <map>
#include <string>

namespace desktop {

/// Stands in for a store's login service, so that the channel paths can run against the sandbox. It shows nothing:
/// every step succeeds in the next frame, always for the same made-up user.
class StandInUserPlugin : public engine::UserPlugin {
public:
    StandInUserPlugin(std::string pluginName, std::string channelName);

    std::string pluginName() const override { return m_pluginName; }
    std::string channelName() const override { return m_channelName; }

    void setDebugMode(bool) override {}
    void setListener(engine::UserActionListener* listener) override { m_listener = listener; }
    void init(const engine::PluginParams& params) override;
    bool isInitialised() const override { return m_initialised; }

    void login(Login way) override;
    void logout() override;
    bool isLoggedIn() const override { return m_loggedIn; }
    std::string loginParams() const override;

    void openUserCenter() override;
    void report(Report report, const engine::PluginParams& params) override { m_reports[report] = params; }

    /// Acts as if the store had reported `action` by itself.
    void announce(engine::UserAction action);
    /// The latest report of each kind.
    const std::map<Report, engine::PluginParams>& reports() const { return m_reports; }

private:
    void apply(engine::UserAction action);

    std::string m_pluginName;
    std::string m_channelName;
    engine::Weak<engine::UserActionListener> m_listener;
    bool m_initialised = false;
    bool m_loggedIn = false;
    Login m_way = Login::Default;
    std::map<Report, engine::PluginParams> m_reports;
};

} // namespace desktop

#include "Desktop/StandInUserPlugin.h"

#include "Engine/base/Log.h"
#include "Engine/loop/Loop.h"

#include <json/json.h>

namespace desktop {

using engine::UserAction;

namespace {

/// The text keys that one channel or another puts into its login parameters.
constexpr const char* kLoginKeys[] = {"game_uin",  "openid",    "openkey", "openuid", "pf",        "pfkey",
                                      "sdkUserId", "sessionid", "sign",    "ssoid",   "timestamp", "token",
                                      "uid",       "uin",       "userid",  "userkey", "username"};

} // namespace

StandInUserPlugin::StandInUserPlugin(std::string pluginName, std::string channelName)
    : m_pluginName(std::move(pluginName)), m_channelName(std::move(channelName))
{}

void StandInUserPlugin::init(const engine::PluginParams&)
{
    announce(UserAction::InitSucceeded);
}

void StandInUserPlugin::login(Login way)
{
    m_way = way;
    announce(UserAction::LoginSucceeded);
}

void StandInUserPlugin::logout()
{
    announce(UserAction::LoggedOut);
}

std::string StandInUserPlugin::loginParams() const
{
    Json::Value params(Json::objectValue);
    if (m_loggedIn) {
        for (const char* key : kLoginKeys)
            params[key] = fmt::format("local-{}", key);
        params["srcid"] = 1;
        params["type"] = m_way == Login::WeChat ? "loginwx" : "loginqq";
    }
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    return Json::writeString(writer, params);
}

void StandInUserPlugin::openUserCenter()
{
    engine::log::info("{} has no user centre on the desktop", m_pluginName);
}

void StandInUserPlugin::announce(UserAction action)
{
    engine::loop::post(guarded([this, action] { apply(action); }));
}

void StandInUserPlugin::apply(UserAction action)
{
    if (action == UserAction::InitSucceeded || action == UserAction::InitFailed)
        m_initialised = action == UserAction::InitSucceeded;
    if (action == UserAction::LoginSucceeded || action == UserAction::LoggedOut)
        m_loggedIn = action == UserAction::LoginSucceeded;
    if (m_listener)
        m_listener->onActionResult(*this, action, {});
}

} // namespace desktop

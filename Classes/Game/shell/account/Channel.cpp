#include "Game/shell/account/Channel.h"

#include "Engine/services/Host.h"
#include "Engine/services/Http.h"
#include "Game/shell/account/JsonObject.h"

namespace {

constexpr Channel kChannels[] = {
    {0, "NoChannel", ""},
    {1, "AppStore", ""},
    {2, "91", "login91?uin={uin}&sessionID={%sessionid}"},
    {3, "UC", "loginuc?sessionID={%sessionid}"},
    {6, "QH360", "login360?sessionID={%sessionid}"},
    {9, "Xiaomi", "loginmi?uid={uid}&sessionid={%sessionid}"},
    {11, "PP", "loginpp?sessionID={%sessionid}"},
    {12, "KuaiYong", "loginky?sessionID={%sessionid}"},
    {14, "Itools", "loginit?sessionID={%sessionid}"},
    {15, "TBT", "logintbt?sessionID={%sessionid}"},
    {57, "BaiDu", "loginbd?uid={sdkUserId}&sessionid={%sessionid}"},
    {41, "PPS", "login_pps?uid={uid}&token={%sessionid}&time={timestamp}"},
    {40, "Youku", "loginyk?sessionID={%sessionid}"},
    {21, "Lenovo", "loginlenovo?sessionID={%sessionid}"},
    {4, "DangLe", "logindl?sessionID={%sessionid}&uin={uid}"},
    {7, "WDJ", "loginwdj?uid={sdkUserId}&token={%sessionid}"},
    {28, "Tencent", "{type}?openid={openid}&openkey={openkey}"},
    {10, "Anzhi", "loginaz?sessionid={%sessionid}&uid={uid}&sign={sign}"},
    {56, "XY", "loginxy?uid={openuid}&token={%sessionid}"},
    {47, "HM", "login_hm?uin={uin}&logintoken={%sessionid}"},
    {39, "I4", "logini4?sessionID={%sessionid}"},
    {84, "LE8", "login_le8?uid={uin}&token={%sessionid}"},
    {16, "HuaWei", "loginhw?sessionID={%sessionid}"},
    {64, "KuPai", "login_coolpad?code={%sessionid}"},
    {26, "AppChina", "loginyyh?sessionID={%sessionid}"},
    {22, "Oppo", "loginoppo?ssoid={%ssoid}&token={%token}"},
    {27, "Vivo", "loginvivo?sessionID={%sessionid}"},
    {34, "Amigo", "loginjl?uid={sdkUserId}&sessionID={%sessionid}"},
    {59, "iPG", "loginiiapple?uin={uid}&sessionID={%sessionid}"},
    {70, "Talvorn", "login_pomarel?uid={uid}&token={token}"},
    {93, "TalvornSG", "login_xjp_pomarel?uid={uid}&token={token}"},
    {38, "MuZhiWan", "loginmzw?sessionID={%sessionid}"},
    {45, "SYRX", "login52rix?token={%token}"},
    {54, "MuMaYi", "login_mmy?uid={sdkUserId}&token={%sessionid}"},
    {68, "Linyou", "login_linnyou?token={token}"},
    {1000, "Haima", "login_haima?uin={uin}"},
    {5, "Jingling", "login_brenko?token={token}&openid={openid}&srcid={srcid}&userid={userid}&username={username}"},
    {75, "CHACHA", "login_chacha?game_uin={game_uin}&token={token}"},
};

std::string className(std::string_view prefix, std::string_view channel)
{
    return channel.empty() ? std::string() : std::string(prefix).append(channel);
}

/// A store may have encoded its value already, so only what would end the value, or the address, is touched.
std::string escapeDelimiters(std::string_view value)
{
    std::string escaped;
    for (const char byte : value) {
        const bool isDelimiter = byte == '&' || byte == '#' || static_cast<unsigned char>(byte) <= ' ';
        escaped += isDelimiter ? engine::http::urlEncode({&byte, 1}) : std::string(1, byte);
    }
    return escaped;
}

std::string valueFor(std::string_view placeholder, const JsonObject& params)
{
    if (placeholder.starts_with('%'))
        return engine::http::urlEncode(params.text(std::string(placeholder.substr(1))));
    return escapeDelimiters(params.text(std::string(placeholder)));
}

} // namespace

Channel Channel::detect(const engine::Host& host)
{
    for (const Channel& channel : kChannels) {
        if (host.hasPlugin(channel.userPluginClass()))
            return channel;
    }
    return {};
}

std::string Channel::userPluginClass() const
{
    return className("User", name);
}

std::string Channel::paymentPluginClass() const
{
    return className("IAPOnline", name);
}

std::string Channel::loginPath(const JsonObject& loginParams) const
{
    std::string path;
    std::string_view rest = loginPattern;
    for (auto open = rest.find('{'); open != std::string_view::npos; open = rest.find('{')) {
        const auto close = rest.find('}', open);
        path.append(rest.substr(0, open)).append(valueFor(rest.substr(open + 1, close - open - 1), loginParams));
        rest.remove_prefix(close + 1);
    }
    return path.append(rest);
}

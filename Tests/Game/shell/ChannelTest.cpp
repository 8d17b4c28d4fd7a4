/*
 * Checks which channel is chosen from the plugins present on a device, and how its login path is
 * filled from the store's JSON parameters. A fake Device answers from a set of plugin names. The
 * first test walks a table in order of priority and removes one plugin after another, so that
 * detection moves down row by row. The second builds a Channel by hand and looks only at how
 * values are encoded.
 */
#include "Game/shell/account/Channel.h"

#include "Engine/services/Host.h"
#include "Game/shell/account/JsonObject.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct Device : engine::Host {
    // std::less<> lets contains take the string_view directly, without building a std::string for
    // the search.
    std::set<std::string, std::less<>> plugins;

    bool hasPlugin(std::string_view className) const override { return plugins.contains(className); }
};

// The name is kept without its prefix: "User" in front gives the login plugin, "IAPOnline" the
// payment plugin.
struct Row {
    int platformId;
    std::string name;
    std::string loginPath;
};

// The values differ, so a path shows which parameter it was built from. The space and the slashes
// make encoding visible, srcid is a bare number, and the nested uid X must not be taken for the
// outer U.
constexpr auto kLoginParams = R"({"sessionid": "s 1", "token": "t/1", "ssoid": "o/1", "uid": "U", "uin": "N",
    "sdkUserId": "K", "sign": "G", "timestamp": "7", "openid": "O", "openkey": "Y", "openuid": "P", "srcid": 12,
    "userid": "I", "username": "M", "game_uin": "A", "type": "loginqq", "nested": {"uid": "X"}})";

// The order of the rows is the order of detection, not that of the IDs: 57 comes before 41, and 4
// after 21. Encoding depends on the channel too: the token t/1 becomes t%2F1 for Oppo but stays
// t/1 for Talvorn.
const Row kRows[] = {
    {0, "NoChannel", ""},
    {1, "AppStore", ""},
    {2, "91", "login91?uin=N&sessionID=s+1"},
    {3, "UC", "loginuc?sessionID=s+1"},
    {6, "QH360", "login360?sessionID=s+1"},
    {9, "Xiaomi", "loginmi?uid=U&sessionid=s+1"},
    {11, "PP", "loginpp?sessionID=s+1"},
    {12, "KuaiYong", "loginky?sessionID=s+1"},
    {14, "Itools", "loginit?sessionID=s+1"},
    {15, "TBT", "logintbt?sessionID=s+1"},
    {57, "BaiDu", "loginbd?uid=K&sessionid=s+1"},
    {41, "PPS", "login_pps?uid=U&token=s+1&time=7"},
    {40, "Youku", "loginyk?sessionID=s+1"},
    {21, "Lenovo", "loginlenovo?sessionID=s+1"},
    {4, "DangLe", "logindl?sessionID=s+1&uin=U"},
    {7, "WDJ", "loginwdj?uid=K&token=s+1"},
    {28, "Tencent", "loginqq?openid=O&openkey=Y"},
    {10, "Anzhi", "loginaz?sessionid=s+1&uid=U&sign=G"},
    {56, "XY", "loginxy?uid=P&token=s+1"},
    {47, "HM", "login_hm?uin=N&logintoken=s+1"},
    {39, "I4", "logini4?sessionID=s+1"},
    {84, "LE8", "login_le8?uid=N&token=s+1"},
    {16, "HuaWei", "loginhw?sessionID=s+1"},
    {64, "KuPai", "login_coolpad?code=s+1"},
    {26, "AppChina", "loginyyh?sessionID=s+1"},
    {22, "Oppo", "loginoppo?ssoid=o%2F1&token=t%2F1"},
    {27, "Vivo", "loginvivo?sessionID=s+1"},
    {34, "Amigo", "loginjl?uid=K&sessionID=s+1"},
    {59, "iPG", "loginiiapple?uin=U&sessionID=s+1"},
    {70, "Talvorn", "login_pomarel?uid=U&token=t/1"},
    {93, "TalvornSG", "login_xjp_pomarel?uid=U&token=t/1"},
    {38, "MuZhiWan", "loginmzw?sessionID=s+1"},
    {45, "SYRX", "login52rix?token=t%2F1"},
    {54, "MuMaYi", "login_mmy?uid=K&token=s+1"},
    {68, "Linyou", "login_linnyou?token=t/1"},
    {1000, "Haima", "login_haima?uin=N"},
    {5, "Jingling", "login_brenko?token=t/1&openid=O&srcid=12&userid=I&username=M"},
    {75, "CHACHA", "login_chacha?game_uin=A&token=t/1"},
};

TEST(Channel, TheFirstPresentOneIsTakenWithItsPluginsAndLoginPath)
{
    const JsonObject params = JsonObject::parse(kLoginParams).value();
    Device device;
    // Each plugin is present at the start, so the first pass has to choose by priority.
    for (const Row& row : kRows)
        device.plugins.insert("User" + row.name);

    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const Channel channel = Channel::detect(device);
        EXPECT_EQ(channel.platformId, row.platformId);
        EXPECT_EQ(channel.paymentPluginClass(), "IAPOnline" + row.name);
        EXPECT_EQ(channel.loginPath(params), row.loginPath);
        // Without this the next pass would find the same channel again.
        device.plugins.erase("User" + row.name);
    }
    // The NoChannel row has ID 0 as well, so the empty plugin class is what shows that nothing was
    // found.
    EXPECT_EQ(Channel::detect(device).platformId, 0);
    EXPECT_EQ(Channel::detect(device).userPluginClass(), "");
}

TEST(Channel, AStoresValueCannotAddAParameterOrCutTheAddress)
{
    const Channel channel{.name = "Any", .loginPattern = "login?name={username}&token={token}"};
    // Inside a value, &, # and the line feed become %26, %23 and %0A, and a space becomes +. The
    // signs =, + and / stay, and so does %2B, so a token that is already encoded is not encoded
    // twice.
    const auto params = JsonObject::parse(R"({"username": "a b&uid=1#\n", "token": "x%2By+/="})").value();
    EXPECT_EQ(channel.loginPath(params), "login?name=a+b%26uid=1%23%0A&token=x%2By+/=");
}

} // namespace

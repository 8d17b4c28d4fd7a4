/*
 * Checks which plugins the host offers for its channel and payments options, and when the user
 * plugin answers. A Listener records the answers in their order. The second test calls the plugin
 * first and then runs frame(), since nothing may arrive before that.
 */
#include "Desktop/DesktopHost.h"

#include "Tests/Engine/services/ServicesTest.h"

using namespace engine;
using namespace testing;

namespace {

struct Listener : UserActionListener {
    void onActionResult(UserPlugin&, UserAction action, const std::string&) override { actions.push_back(action); }

    std::vector<UserAction> actions;
};

using DesktopHost = ServicesTest;

TEST_F(DesktopHost, OnlyTheNamedChannelHasPlugins)
{
    desktop::DesktopHost plain;
    EXPECT_FALSE(plain.hasPlugin("User"));
    EXPECT_FALSE(plain.loadUserPlugin(""));

    desktop::DesktopHost host({.channel = "PPS"});
    EXPECT_TRUE(host.hasPlugin("UserPPS"));
    // The whole name has to match: "UserPP" is only the beginning of "UserPPS".
    EXPECT_FALSE(host.hasPlugin("UserPP"));
    // The kind counts as well as the channel, so a payment plugin's name gives no user plugin.
    EXPECT_FALSE(host.loadUserPlugin("IAPOnlinePPS"));
    EXPECT_TRUE(host.loadPaymentPlugin("IAPOnlinePPS"));
    EXPECT_FALSE(host.loadPaymentPlugin(""));

    // Payments alone: the login stays the game's own.
    desktop::DesktopHost payments({.payments = "stand-in"});
    EXPECT_FALSE(payments.hasPlugin("UserNoChannel"));
    EXPECT_TRUE(payments.loadPaymentPlugin(""));
    desktop::DesktopHost named({.channel = "PPS", .payments = "stand-in"});
    // Once a channel is named, the empty name no longer finds the payments that it found above.
    EXPECT_FALSE(named.loadPaymentPlugin(""));
}

TEST_F(DesktopHost, TheUserPluginAnswersInALaterFrameAndNeverAfterEitherSideHasGone)
{
    desktop::DesktopHost host({.channel = "UC"});
    auto plugin = host.loadUserPlugin("UserUC");
    auto listener = std::make_unique<Listener>();
    plugin->setListener(listener.get());
    plugin->init({});
    plugin->login(UserPlugin::Login::WeChat);
    EXPECT_THAT(listener->actions, IsEmpty());
    frame();
    EXPECT_THAT(listener->actions, ElementsAre(UserAction::InitSucceeded, UserAction::LoginSucceeded));
    EXPECT_THAT(plugin->loginParams(), HasSubstr(R"("type":"loginwx")"));

    plugin->logout();
    // The listener goes before the next frame, so whatever logout still has to report must not
    // reach it.
    listener.reset();
    frame();
    EXPECT_FALSE(plugin->isLoggedIn());

    plugin->login(UserPlugin::Login::Default);
    // Now the plugin goes first, with its login unanswered; the host must then hold no pointer to
    // it.
    plugin.reset();
    frame();
    EXPECT_EQ(host.userPlugin(), nullptr);
}

} // namespace

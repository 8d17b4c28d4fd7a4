#pragma once

#include "Engine/loop/Timers.h"
#include "Engine/services/Analytics.h"
#include "Engine/services/Plugins.h"
#include "Game/core/net/QOR_LinkDelegate.h"
#include "Game/core/net/QOR_MsgDeliver.h"
#include "Game/shell/account/AccountFile.h"
#include "Game/shell/account/AccountIds.h"
#include "Game/shell/account/Channel.h"
#include "Game/shell/account/QOR_UserActionListener.h"

#include <memory>

class QOR_LoginDelegate;
class QOR_ServerZoneDetail;

namespace engine::http {
struct Response;
}

/// Knows who the player is. It logs in at the account server, with an own account or through the store's user
/// plugin, takes the ticket from there to the game server, and reports the role's progress to the store.
class QOR_UserManager : public QOR_MsgDeliver,
                        public QOR_LinkDelegate,
                        public engine::Tracked,
                        public engine::TimerOwner {
public:
    static QOR_UserManager* getInstance();
    static void purgeManager();

    QOR_UserManager();
    ~QOR_UserManager() override;

    // The channel and its plugin.
    int getPlatformId() const { return m_channel.platformId; }
    /// The platform id, or for a channel that stands for several stores that of the store behind it.
    int getRealPlatformId() const;
    bool hasOwnAccounts() const { return getPlatformId() <= platform::AppStore; }
    std::string getUserClsName() const { return m_channel.userPluginClass(); }
    std::string getIAPOnlineClsName() const { return m_channel.paymentPluginClass(); }
    const std::string& getSDKPassedParams() const { return m_sdkParams; }
    void loadPlugin();
    void unloadPlugin();
    void loginPlugin();
    void logoutPlugin();
    void doOpenCenter();
    void onActionResult(engine::UserPlugin& plugin, engine::UserAction action);
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    // The login window.
    void setDelegate(QOR_LoginDelegate& delegate) { m_delegate = &delegate; }
    /// Does nothing when another window has taken over since.
    void clearDelegate(const QOR_LoginDelegate& delegate);
    void setLoginData(QOR_LoginData login);
    void loadServerList();
    void onReceivedServerList();
    void setServerDetail(const QOR_ServerZoneDetail* server);
    void showLogin();
    void saveUserData();

    // The account server.
    void doLogin();
    void doLoginQQ();
    void doLoginWeichat();
    void doGuestLogin();
    void doCreateAccount(const std::string& account, const std::string& password, std::string_view phone);
    const std::string& getAccName() const { return m_accountName; }
    i32 getAccid() const { return m_admission.accountId; }
    const std::string& getServerKey() const { return m_admission.ticket; }
    i32 getTimeStamp() const { return m_admission.timeStamp; }
    const std::string& getLoginHistory() const { return m_admission.loginHistory; }
    const std::string& getServerList() const { return m_admission.serverList; }
    const std::string& getAccessToken() const { return m_admission.accessToken; }
    const std::string& getNotifyUrl() const { return m_admission.notifyUrl; }
    const std::string& getUserId() const { return m_admission.userId; }
    i32 getIs_new_account() const { return m_admission.isNewAccount; }

    // The game server.
    void doSendVersion() override;
    void doSendQueryTencentPayAmount(int price) const;
    void doLogout() override;
    void backToLogin();
    static void restartGame();
    bool getHasCreatedRole() const { return m_hasCreatedRole; }
    bool getIsLogined() const override { return m_loggedIn; }
    void setIsLogined(bool loggedIn) { m_loggedIn = loggedIn; }
    bool getIsConnecting() const override { return m_connecting; }
    void setIsConnecting(bool connecting) override { m_connecting = connecting; }

    // Reports to the store and the analytics.
    void onRoleRecord();
    void onUpgrade();

private:
    /// What the account server hands out for a login.
    struct Admission {
        i32 accountId = 0;
        std::string ticket;
        i32 timeStamp = 0;
        std::string loginHistory;
        std::string serverList;
        std::string accessToken;
        std::string notifyUrl;
        std::string userId;
        i32 isNewAccount = 0;
    };

    void showLinkOverlay(float seconds) override;
    void removeLinkOverlay() override;
    void showLinkDialog(TextId title, TextId body, TextId button, std::function<void()> onTap) override;

    void onPluginReady();
    void onPluginLoggedIn(const engine::UserPlugin& plugin);
    void loginPluginUnasked();
    void loginThrough(engine::UserPlugin::Login way, TextId loadingNote = 0, TextId startingNote = 0);
    std::string tencentField(const std::string& key) const;
    bool loadUserData();

    void doRequestAccountServer();
    void doSendAccountVerify();
    void doSendGuestLogin();
    void onRecvAccountVerify(const engine::http::Response& response);
    void onRecvGuestLogin(const engine::http::Response& response);
    void onRecvAccountCreate(const engine::http::Response& response, const QOR_LoginData& created);
    void onHttpLoginResult(bool success);

    /// Hears the next reply of that id once; registering anew discards the reply to an earlier attempt. The
    /// handler ends the registration.
    template <class Handler>
    void awaitReply(MessageId id, Handler handler)
    {
        msgUnRegister(id);
        onReply(id, handler);
    }
    void onRecvVersion(QOR_MsgBuffer& reply);
    void doSendTencentUserInfo(bool withoutWaiting);
    void onTencentUserReply();
    void doSendAccountLogin();
    void onRecvAccountLogin(QOR_MsgBuffer& reply);
    void onLoginServerSuccess();
    void returnToFirstScene();

    void onLogin();
    void onNotCreateRole();
    void onCreateRole();
    void onSubmitRoleInfo();
    void report(engine::UserPlugin::Report report);
    engine::UserStatistics::User statisticsUser() const;

    Channel m_channel;
    QOR_UserActionListener m_listener;
    std::unique_ptr<engine::UserPlugin> m_plugin;
    std::string m_sdkParams;
    /// The Tencent store renews its keys during play, so these can be newer than the parameters of the login.
    std::string m_tencentParams;
    QOR_LoginDelegate* m_delegate = nullptr;

    AccountFile m_userData;
    Admission m_admission;
    std::string m_accountName;

    bool m_pluginReady = false;
    bool m_inForeground = true;
    bool m_logoutPending = false;
    bool m_loggedInAtAccountServer = false;
    bool m_loggedIn = false;
    bool m_connecting = false;
    bool m_hasCreatedRole = false;
};

#include "Game/shell/account/QOR_UserManager.h"

#include "Engine/loop/Events.h"
#include "Engine/loop/Loop.h"
#include "Engine/services/Host.h"
#include "Game/battle/replay/QOR_BattleScene.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/loader/QOR_DataCenter.h"
#include "Game/core/net/NetIds.h"
#include "Game/core/net/QOR_ClientSocket.h"
#include "Game/core/net/Requests.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/role/RoleLevel.h"
#include "Game/core/scene/QOR_LayerSceneLoading.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/core/text/Texts.h"
#include "Game/shell/account/AccountServer.h"
#include "Game/shell/login/QOR_LayerLogin.h"
#include "Game/shell/login/QOR_ServerList.h"
#include "Game/shell/startup/QOR_LoginBackground.h"

using engine::host;
using engine::UserAction;
using engine::UserPlugin;
namespace http = engine::http;
namespace msg = account::msg;
namespace text = account::text;

namespace {

constexpr int kWebSuccess = 0;
constexpr int kGuestSuccess = 1;
constexpr u16 kLoginSuccess = 1;
enum class VersionResult : u8 { Accepted = 1, Refused = 2 };

// The game does not ask for these, so the analytics get the same values for everybody.
constexpr int kReportedAccountType = 1;
constexpr int kReportedAge = 18;
constexpr int kReportedGender = 0;

std::string_view describe(UserAction action)
{
    switch (action) {
    case UserAction::InitSucceeded: return "Init Successed";
    case UserAction::InitFailed: return "Init Failed";
    case UserAction::LoginSucceeded: return "Login Successed";
    case UserAction::LoginFailed: return "Login Failed";
    case UserAction::LoggedOut: return "Logged out";
    case UserAction::LogoutRequested: return "Logout requested";
    case UserAction::LoginParamsChanged: return "Login parameters changed";
    }
    return "Unknown event";
}

void startAnalytics(int platformId, std::string_view channelName)
{
    constexpr std::size_t kLongestChannelName = 9;
    host().statistics().start("", std::to_string(platformId));
    host().analytics().start(host().settings().analyticsKey, std::string(channelName.substr(0, kLongestChannelName)));
}

void logNote(TextId note)
{
    if (note != 0)
        engine::log::info("{}", getMsg(note));
}

std::string selectedServerId()
{
    return std::to_string(QOR_ServerList::getInstance()->getSelectedServerID());
}

} // namespace

QOR_UserManager* QOR_UserManager::getInstance()
{
    return QOR_Singleton<QOR_UserManager>::getInstance();
}

void QOR_UserManager::purgeManager()
{
    QOR_Singleton<QOR_UserManager>::destroyInstance();
}

QOR_UserManager::QOR_UserManager() : m_channel(Channel::detect(host()))
{
    QOR_ClientSocket::setDelegate(this);
}

QOR_UserManager::~QOR_UserManager()
{
    if (QOR_ClientSocket::getDelegate() == this)
        QOR_ClientSocket::setDelegate(nullptr);
}

// The channel and its plugin

int QOR_UserManager::getRealPlatformId() const
{
    return getPlatformId() == platform::Jingling ? host().app().realPlatformId : getPlatformId();
}

void QOR_UserManager::loadPlugin()
{
    unloadPlugin();
    m_plugin = host().loadUserPlugin(getUserClsName());
    if (!m_plugin) {
        m_pluginReady = true;
        if (getPlatformId() == platform::None)
            startAnalytics(platform::None, "0");
        return;
    }
    m_plugin->setDebugMode(false);
    m_plugin->setListener(&m_listener);
    m_plugin->init({{"PLUGIN_VERSION", "0.1.0"}});
    startAnalytics(getPlatformId(), m_plugin->channelName());
}

void QOR_UserManager::unloadPlugin()
{
    m_plugin.reset();
}

void QOR_UserManager::loginPlugin()
{
    if (m_plugin)
        m_plugin->login(UserPlugin::Login::Default);
}

void QOR_UserManager::logoutPlugin()
{
    if (m_plugin)
        m_plugin->logout();
}

void QOR_UserManager::doOpenCenter()
{
    if (m_plugin)
        m_plugin->openUserCenter();
}

void QOR_UserManager::onActionResult(UserPlugin& plugin, UserAction action)
{
    engine::log::info("{}: {}", plugin.pluginName(), describe(action));
    switch (action) {
    case UserAction::InitSucceeded: onPluginReady(); break;
    case UserAction::InitFailed: m_pluginReady = false; break;
    case UserAction::LoginSucceeded: onPluginLoggedIn(plugin); break;
    case UserAction::LoginFailed: break;
    case UserAction::LoggedOut:
        if (m_inForeground)
            backToLogin();
        else
            m_logoutPending = true;
        break;
    case UserAction::LogoutRequested: doLogout(); break;
    case UserAction::LoginParamsChanged:
        m_tencentParams = plugin.loginParams();
        doSendTencentUserInfo(true);
        break;
    }
}

void QOR_UserManager::onPluginReady()
{
    if (!m_pluginReady && getPlatformId() == platform::BaiDu)
        engine::scenes::replace(QOR_LoginBackground::scene());
    m_pluginReady = true;
    loginPluginUnasked();
}

void QOR_UserManager::onPluginLoggedIn(const UserPlugin& plugin)
{
    m_sdkParams = plugin.loginParams();
    if (getPlatformId() == platform::Tencent) {
        m_tencentParams = m_sdkParams;
        if (m_delegate)
            m_delegate->onTecenteLogined();
    }
    doRequestAccountServer();
}

void QOR_UserManager::loginPluginUnasked()
{
    if (getPlatformId() != platform::Tencent && getPlatformId() != platform::Jingling)
        loginPlugin();
}

std::string QOR_UserManager::tencentField(const std::string& key) const
{
    return JsonObject::parse(m_tencentParams).value_or(JsonObject()).text(key);
}

void QOR_UserManager::applicationDidEnterBackground()
{
    m_inForeground = false;
}

void QOR_UserManager::applicationWillEnterForeground()
{
    m_inForeground = true;
    if (!m_logoutPending)
        return;
    startTimer("nextFrame", Timing::after(0), [this](float) {
        m_logoutPending = false;
        backToLogin();
    });
}

// The login window

void QOR_UserManager::clearDelegate(const QOR_LoginDelegate& delegate)
{
    if (m_delegate == &delegate)
        m_delegate = nullptr;
}

void QOR_UserManager::setLoginData(QOR_LoginData login)
{
    m_userData.login = std::move(login);
    // The ticket in hand belongs to the account before.
    m_loggedInAtAccountServer = false;
}

void QOR_UserManager::loadServerList()
{
    const bool remembered = loadUserData();
    if (m_delegate)
        m_delegate->setAccount(remembered ? m_userData.login.account : getMsg(text::NoAccount));
    QOR_ServerList::getInstance()->send_request_server_list(getPlatformId());
}

void QOR_UserManager::onReceivedServerList()
{
    QOR_ServerList& servers = *QOR_ServerList::getInstance();
    if (m_userData.lastServer == 0)
        return setServerDetail(servers.getBestServerZone());
    servers.setLastLoginedServerZone(0, m_userData.lastServer);
    servers.setLastLoginedServerZone(1, m_userData.previousServer);
    setServerDetail(servers.getServerZoneDetailByServerID(m_userData.lastServer));
}

void QOR_UserManager::setServerDetail(const QOR_ServerZoneDetail* server)
{
    if (m_delegate && server)
        m_delegate->setServerDetail(*server);
}

void QOR_UserManager::showLogin()
{
    if (m_delegate)
        m_delegate->showLogin();
}

bool QOR_UserManager::loadUserData()
{
    const auto stored = AccountFile::load();
    if (stored)
        m_userData = *stored;
    return stored.has_value();
}

void QOR_UserManager::saveUserData()
{
    const QOR_ServerZoneDetail* server = QOR_ServerList::getInstance()->getSelectedServerZone();
    if (server && server->getServerID() != m_userData.lastServer)
        m_userData.previousServer = std::exchange(m_userData.lastServer, server->getServerID());
    m_userData.save();
}

// The account server

void QOR_UserManager::doLogin()
{
    if (m_loggedInAtAccountServer)
        doSendVersion();
    else
        loginThrough(UserPlugin::Login::Default);
}

void QOR_UserManager::doLoginQQ()
{
    loginThrough(UserPlugin::Login::QQ, text::LoadingForQQ, text::StartingQQ);
}

void QOR_UserManager::doLoginWeichat()
{
    loginThrough(UserPlugin::Login::WeChat, text::LoadingForWeChat, text::StartingWeChat);
}

void QOR_UserManager::loginThrough(UserPlugin::Login way, TextId loadingNote, TextId startingNote)
{
    if (!m_pluginReady)
        return;
    if (m_plugin && !m_plugin->isInitialised()) {
        logNote(loadingNote);
        loadPlugin();
    } else if (m_plugin && !m_plugin->isLoggedIn()) {
        logNote(startingNote);
        m_plugin->login(way);
    } else {
        doRequestAccountServer();
    }
}

void QOR_UserManager::doRequestAccountServer()
{
    QOR_ResWindow::showLoading();
    doSendAccountVerify();
}

void QOR_UserManager::doSendAccountVerify()
{
    if (hasOwnAccounts() && m_userData.login.account.empty())
        return doGuestLogin();
    http::get(hasOwnAccounts() ? account::loginUrl(m_userData.login, getPlatformId())
                               : account::channelLoginUrl(m_channel, m_sdkParams),
              "get server list", *this, [this](const http::Response& response) { onRecvAccountVerify(response); });
}

void QOR_UserManager::onRecvAccountVerify(const http::Response& response)
{
    static constexpr ResultText kRefusals[] = {
        {1, text::UnknownAccount}, {2, text::WrongPassword}, {3, text::BadAccount}};

    QOR_ResWindow::removeLoading();
    const auto reply = account::readReply(response);
    if (!reply)
        return QOR_ResWindow::showMessage(text::LoginUnreachable);
    if (reply->result != kWebSuccess) {
        QOR_ResWindow::showResult(reply->result, kRefusals, text::LoginFailed);
        return onHttpLoginResult(false);
    }

    const JsonObject& fields = reply->fields;
    m_admission = {.accountId = fields.integer("accid").value_or(0),
                   .ticket = fields.text("login_ticket"),
                   .timeStamp = fields.integer("valid_time").value_or(0),
                   .loginHistory = fields.text("login_history"),
                   .serverList = fields.text("server_list"),
                   .accessToken = fields.text("access_token"),
                   .notifyUrl = fields.text("notify_url"),
                   .userId = fields.text("user_id"),
                   .isNewAccount = fields.integer("is_new_account").value_or(0)};

    QOR_ServerList& servers = *QOR_ServerList::getInstance();
    servers.setLoginHistroy(getLoginHistory());
    if (servers.getServerZoneCount() == 0)
        servers.resolvServerList(getServerList());
    QOR_ClientSocket::destroyInstance();

    m_loggedInAtAccountServer = true;
    onHttpLoginResult(true);
    onLogin();
    if (getPlatformId() == platform::Linyou)
        host().notifyChannelUser(getUserId(), m_accountName);
}

void QOR_UserManager::onHttpLoginResult(bool success)
{
    m_accountName = std::to_string(getAccid());
    if (m_delegate)
        m_delegate->showServerNode(success);
    if (success && hasOwnAccounts())
        doSendVersion();
}

void QOR_UserManager::doGuestLogin()
{
    QOR_ResWindow::showLoading();
    doSendGuestLogin();
}

void QOR_UserManager::doSendGuestLogin()
{
    http::get(account::guestUrl(getPlatformId()), "guestLogin", *this,
              [this](const http::Response& response) { onRecvGuestLogin(response); });
}

void QOR_UserManager::onRecvGuestLogin(const http::Response& response)
{
    const auto reply = account::readReply(response);
    // An empty account would ask for another guest, without end.
    if (!reply || reply->result != kGuestSuccess || reply->fields.text("account").empty()) {
        QOR_ResWindow::removeLoading();
        return QOR_ResWindow::showMessage(reply ? text::GuestRefused : text::GuestUnreachable);
    }
    m_accountName = reply->fields.text("account");
    setLoginData({m_accountName, reply->fields.text("password"), true});
    if (m_delegate)
        m_delegate->setAccount(m_accountName);
    host().analytics().setAccount(m_accountName);
    doSendAccountVerify();
}

void QOR_UserManager::doCreateAccount(const std::string& account, const std::string& password, std::string_view phone)
{
    const QOR_LoginData wanted{account, password};
    QOR_ResWindow::showLoading();
    http::post(account::creationUrl(), account::creationBody(wanted, phone, getPlatformId()), "acc create", *this,
               [this, wanted](const http::Response& response) { onRecvAccountCreate(response, wanted); });
}

void QOR_UserManager::onRecvAccountCreate(const http::Response& response, const QOR_LoginData& created)
{
    static constexpr ResultText kRefusals[] = {
        {1, text::AccountTaken}, {2, text::BadAccount}, {3, text::BadPhone}, {4, text::PasswordRefused}};

    QOR_ResWindow::removeLoading();
    const auto reply = account::readReply(response);
    if (!reply)
        return QOR_ResWindow::showMessage(text::DialogTitle, text::CreationUnreachable, common::text::Ok);
    if (reply->result != kWebSuccess)
        return QOR_ResWindow::showResult(reply->result, kRefusals, text::CreationFailed);

    setLoginData(created);
    QOR_ResWindow::showMessage(text::AccountCreated);
    saveUserData();
    if (m_delegate) {
        m_delegate->setAccount(created.account);
        m_delegate->onRegisterAccountSuccessed();
    }
}

// The game server

void QOR_UserManager::doSendVersion()
{
    if (!m_loggedInAtAccountServer)
        return;
    const QOR_ServerZoneDetail* server = QOR_ServerList::getInstance()->getSelectedServerZone();
    if (!server)
        return QOR_ResWindow::showMessage(text::NoServerChosen);
    if (server->isClosed())
        return QOR_ResWindow::showMessage(text::ServerClosed);

    QOR_ResWindow::showLoading();
    awaitReply(msg::VersionReply, &QOR_UserManager::onRecvVersion);
    engine::log::info("Version:{}", host().app().version);
    sendForcedRequest(msg::Version, host().app().version);
}

void QOR_UserManager::onRecvVersion(QOR_MsgBuffer& reply)
{
    msgUnRegister(msg::VersionReply);
    QOR_ResWindow::removeLoading();
    const auto result = reply.next<VersionResult>();
    if (result == VersionResult::Refused)
        QOR_ResWindow::showMessage(text::VersionTitle, text::VersionRefused, common::text::Confirm);
    if (result != VersionResult::Accepted)
        return;

    if (QOR_LayerLogin::getCurrentInstance())
        instance<QOR_DataCenter>().loadNativeData();
    if (getPlatformId() == platform::Tencent)
        doSendTencentUserInfo(false);
    else
        doSendAccountLogin();
}

void QOR_UserManager::doSendTencentUserInfo(bool withoutWaiting)
{
    QOR_SocketRequest request(msg::TencentUser);
    request.getBuffer().writeFields(getAccid(), tencentField("userid"), tencentField("userkey"),
                                    tencentField("openkey"), tencentField("pf"), tencentField("pfkey"));
    if (withoutWaiting)
        return sendRequest(std::move(request));
    // As a step of the login it is also a step of the reconnect, which would wait for ever on a dropped request.
    awaitReply(msg::TencentUserReply, &QOR_UserManager::onTencentUserReply);
    sendForcedRequest(std::move(request));
}

void QOR_UserManager::onTencentUserReply()
{
    msgUnRegister(msg::TencentUserReply);
    doSendAccountLogin();
}

void QOR_UserManager::doSendAccountLogin()
{
    const bool throughWeChat = tencentField("type") == "loginwx";
    QOR_ResWindow::showLoading();
    awaitReply(msg::LoginReply, &QOR_UserManager::onRecvAccountLogin);
    sendForcedRequest(msg::Login, getAccid(), getTimeStamp(), m_accountName, getServerKey(), host().device().macAddress,
                      u16(QOR_ServerList::getInstance()->getSelectedServerID()), host().device().uniqueId,
                      u16(throughWeChat ? platform::WeChat : getRealPlatformId()));
}

void QOR_UserManager::onRecvAccountLogin(QOR_MsgBuffer& reply)
{
    msgUnRegister(msg::LoginReply);
    static constexpr ResultText kRefusals[] = {
        {2, text::BadTicket}, {3, text::ServerNotOpen}, {4, text::ServerFull}, {5, text::AccountSuspended}};

    QOR_ResWindow::removeLoading();
    if (const auto result = reply.next<u16>(); result != kLoginSuccess)
        return QOR_ResWindow::showResult(result, kRefusals, text::ServerRefused);

    // Cleared first: the windows that hear of the reconnect send requests at once.
    const bool reconnected = std::exchange(m_connecting, false);
    onLoginServerSuccess();
    if (reply.next<u8>() == 1) {
        m_hasCreatedRole = true;
        if (QOR_SceneMain::getCurrentInstance())
            return;
        QOR_ResWindow::showLoading();
        engine::scenes::replace(QOR_LayerSceneLoading::scene());
    } else if (!reconnected) {
        m_hasCreatedRole = false;
        QOR_ResWindow::showLoading();
        showPrologue();
    }
}

void QOR_UserManager::onLoginServerSuccess()
{
    m_loggedIn = true;
    saveUserData();
    if (QOR_SceneMain::getCurrentInstance())
        engine::events::dispatch(net::kReconnectEvent);
}

void QOR_UserManager::doSendQueryTencentPayAmount(int price) const
{
    sendRequest(msg::TencentPayAmount, u16(price));
}

void QOR_UserManager::doLogout()
{
    if (getPlatformId() == platform::None)
        returnToFirstScene();
    else
        logoutPlugin();
}

void QOR_UserManager::backToLogin()
{
    returnToFirstScene();
    if (m_plugin && !m_plugin->isInitialised())
        loadPlugin();
    else if (m_plugin && !m_plugin->isLoggedIn())
        loginPluginUnasked();
}

void QOR_UserManager::returnToFirstScene()
{
    m_loggedInAtAccountServer = false;
    m_loggedIn = false;
    m_connecting = false;
    QOR_ServerList::destroyInstance();
    QOR_ClientSocket::destroyInstance();
    engine::scenes::popToRoot();
    engine::scenes::replace(QOR_LoginBackground::scene());
}

void QOR_UserManager::restartGame()
{
    engine::loop::quit();
}

void QOR_UserManager::showLinkOverlay(float seconds)
{
    QOR_ResWindow::showLoading(seconds);
}

void QOR_UserManager::removeLinkOverlay()
{
    QOR_ResWindow::removeLoading();
}

void QOR_UserManager::showLinkDialog(TextId title, TextId body, TextId button, std::function<void()> onTap)
{
    QOR_ResWindow::showMessage(title, body, button, std::move(onTap));
}

// Reports

void QOR_UserManager::onLogin()
{
    report(UserPlugin::Report::Login);
    host().analytics().setAccount(m_accountName);
}

void QOR_UserManager::onRoleRecord()
{
    if (m_hasCreatedRole)
        onNotCreateRole();
    else
        onCreateRole();
    onSubmitRoleInfo();
}

void QOR_UserManager::onNotCreateRole()
{
    host().statistics().loginUser(statisticsUser(), roleLevel());
}

void QOR_UserManager::onCreateRole()
{
    if (m_plugin) {
        report(UserPlugin::Report::RoleCreated);
        host().analytics().describeAccount({.name = instance<QOR_RoleData>().getRoleName(),
                                            .type = kReportedAccountType,
                                            .age = kReportedAge,
                                            .gender = kReportedGender,
                                            .level = 1});
    }
    host().statistics().registerUser(statisticsUser(), std::to_string(getPlatformId()));
}

void QOR_UserManager::onSubmitRoleInfo()
{
    if (!m_plugin)
        return;
    const QOR_RoleData& role = instance<QOR_RoleData>();
    report(UserPlugin::Report::RoleInfo);
    host().analytics().describeAccount({.name = role.getRoleName(),
                                        .type = kReportedAccountType,
                                        .age = kReportedAge,
                                        .gender = kReportedGender,
                                        .level = role.getLevel(),
                                        .gameServer = selectedServerId()});
}

void QOR_UserManager::onUpgrade()
{
    if (!m_plugin)
        return;
    report(UserPlugin::Report::LevelUp);
    host().analytics().describeAccount({.level = roleLevel()});
}

void QOR_UserManager::report(UserPlugin::Report report)
{
    if (!m_plugin)
        return;
    const QOR_RoleData& role = instance<QOR_RoleData>();
    engine::PluginParams params{{"AccId", m_accountName},
                                {"IsNewAccount", std::to_string(getIs_new_account())},
                                {"RoleID", std::to_string(role.getRoleID())},
                                {"RoleName", role.getRoleName()},
                                {"ServerId", selectedServerId()},
                                {"ServerName", QOR_ServerList::getInstance()->getSelectedServerName()}};
    if (report != UserPlugin::Report::RoleCreated)
        params["Level"] = std::to_string(role.getLevel());
    if (report == UserPlugin::Report::RoleInfo || report == UserPlugin::Report::LevelUp)
        params["VipLevel"] = std::to_string(role.getVipLevel());
    m_plugin->report(report, params);
}

engine::UserStatistics::User QOR_UserManager::statisticsUser() const
{
    return {m_accountName, kReportedGender, std::to_string(kReportedAge), selectedServerId()};
}

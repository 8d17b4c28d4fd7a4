/*
 * Runs the login panel as the user manager's delegate: taps go out to the manager, and the
 * account, the server and the visible parts come back through the delegate methods. The server
 * chooser and the account centre open on top of it while the login node is hidden, and every way
 * back passes through popLoginLayer(). A chosen server is shown on the panel and also written to
 * the server list and the socket, so that the next login goes there.
 */
#include "Game/shell/login/QOR_LayerLogin.h"

#include "Game/core/audio/QOR_SystemAudio.h"
#include "Game/core/audio/Sounds.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/net/QOR_ClientSocket.h"
#include "Game/core/text/Texts.h"
#include "Game/shell/account/QOR_LayerAccountCenter.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/shell/login/LoginIds.h"
#include "Game/shell/login/QOR_LayerServerPanel.h"
#include "Game/shell/login/QOR_ServerList.h"

namespace {

constexpr int kAccountCenterTag = 1;
// Counted in bytes, so a text with multi-byte characters is cut after fewer than 24 characters.
constexpr std::size_t kLongestServerNumber = 24;
// These stores open their own login a moment after the tap, and a second tap meanwhile would open another.
constexpr float kJinglingHoldSeconds = 1.5f;
constexpr float kTencentHoldSeconds = 3;

QOR_LayerLogin* currentWindow = nullptr;

QOR_UserManager& userManager()
{
    return *QOR_UserManager::getInstance();
}

} // namespace

QOR_LayerLogin* QOR_LayerLogin::getCurrentInstance()
{
    return currentWindow;
}

QOR_LayerLogin::QOR_LayerLogin() : QOR_ResWindow("res/login_layer_defult.ccbi")
{
    // The newest window takes over the pointer, even while an older one still exists.
    currentWindow = this;
    QOR_BIND(m_pNodeLogin, m_pNodeServerList, m_pServerNameText, m_pServerZoneText, m_pNodeAccount, m_pAccountText);
    QOR_BIND(m_pTencentLogin, m_pAnimLeft, m_pAnimRight, m_pBtnDefaultLogin, m_pBtnQQLogin, m_pBtnWeiChatLogin);
    bindMembers(ServerStateMarks::kMembers, m_stateMarks.nodes);
    QOR_TAP(onClickServerList, onClickInputAccount, onLoginClicked, onLoginClickedQQ, onLoginClickedWeiChat);
    bindTap("onLoginClickedGuest", [] { userManager().doLogin(); });
}

QOR_LayerLogin::~QOR_LayerLogin()
{
    // A newer window may have registered itself already, and its pointer must survive the end of
    // this one.
    if (currentWindow == this)
        currentWindow = nullptr;
    // The manager may be gone before the window; asking only for a living instance avoids using
    // one that no longer exists.
    if (auto* manager = instanceIfAlive<QOR_UserManager>())
        manager->clearDelegate(*this);
}

void QOR_LayerLogin::onFinishedInitialize()
{
    engine::pictures::addSheet("loodingtips.plist");
    userManager().setDelegate(*this);
    // On this platform the player first picks one of two logins, so the ordinary button and the
    // server row stay hidden until then.
    if (userManager().getPlatformId() == platform::Tencent) {
        showTencentChoice(true);
        showServerNode(false);
    }
    onResetWnd();
}

void QOR_LayerLogin::onResetWnd()
{
    showAccountNode(userManager().hasOwnAccounts());
}

void QOR_LayerLogin::onEnter()
{
    QOR_ResWindow::onEnter();
    instance<QOR_SystemAudio>().playMusic(music::Login);
    // Not before this scene runs: a quick failure would be told on no scene, or on the one that is leaving.
    userManager().loadServerList();
}

void QOR_LayerLogin::showServerNode(bool shown)
{
    m_pNodeServerList->setVisible(shown);
}

void QOR_LayerLogin::showAccountNode(bool shown)
{
    m_pNodeAccount->setVisible(shown);
}

void QOR_LayerLogin::setAccount(std::string_view account)
{
    m_pAccountText->setText(account);
}

// Shows the server and makes it the target of the next connection.
void QOR_LayerLogin::setServerDetail(const QOR_ServerZoneDetail& server)
{
    m_pServerZoneText->setText(
        cutToBytes(fillMsg(login::text::ChosenServerNumber, server.getServerID()), kLongestServerNumber));
    m_pServerNameText->setText(server.getServerName());
    m_stateMarks.show(server);

    // A server that refused the login may still hold the link, and would get the next attempt as well.
    QOR_ServerList& servers = *QOR_ServerList::getInstance();
    // The comparison has to come before the new id is stored, or it would never see a change.
    // Going from server 5 to 7 drops the link, while choosing 5 again keeps it.
    if (server.getServerID() != servers.getSelectedServerID())
        QOR_ClientSocket::destroyInstance();
    servers.setSelectedServerID(server.getServerID());
    QOR_ClientSocket::setServerIP(server.getServerIp());
    QOR_ClientSocket::setServerPort(server.getServerPort());
}

void QOR_LayerLogin::onRegisterAccountSuccessed()
{
    popChildWindow(kAccountCenterTag);
    popLoginLayer();
}

void QOR_LayerLogin::showLogin()
{
    popLoginLayer();
}

void QOR_LayerLogin::onTecenteLogined()
{
    showTencentChoice(false);
}

// Undoes the hiding done when a child window was opened, and plays the panel's timeline again.
void QOR_LayerLogin::popLoginLayer()
{
    m_pNodeLogin->setVisible(true);
    animator()->play("Default Timeline");
}

// Takes the account picked in the account centre: the manager gets the login data first, then the
// panel shows the name. It doesn't log in by itself; that waits for a login button.
void QOR_LayerLogin::ready4Login(const QOR_LoginData& login)
{
    userManager().setLoginData(login);
    setAccount(login.account);
    popLoginLayer();
}

void QOR_LayerLogin::showTencentChoice(bool shown)
{
    m_pTencentLogin->setVisible(shown);
    m_pAnimLeft->setVisible(!shown);
    m_pAnimRight->setVisible(!shown);
    m_pBtnDefaultLogin->setVisible(!shown);
}

void QOR_LayerLogin::holdTencentButtons()
{
    m_pBtnQQLogin->setEnabled(false);
    m_pBtnWeiChatLogin->setEnabled(false);
    startTimer(&QOR_LayerLogin::setYYBBtnEnabled, Timing::after(kTencentHoldSeconds));
}

// Ends the hold for both kinds of store. It enables all three buttons, whichever of them were
// disabled, so one timer method serves both cases.
void QOR_LayerLogin::setYYBBtnEnabled()
{
    for (const auto& button : {m_pBtnQQLogin, m_pBtnWeiChatLogin, m_pBtnDefaultLogin})
        button->setEnabled(true);
}

void QOR_LayerLogin::onClickServerList()
{
    // With an empty list there is no zone to show, so the player gets a message and the login node
    // stays visible.
    if (QOR_ServerList::getInstance()->getServerZoneCount() == 0)
        return showMessage(login::text::NoServers);
    pushWindow(make<QOR_LayerServerPanel>());
    m_pNodeLogin->setVisible(false);
}

void QOR_LayerLogin::onClickInputAccount()
{
    const auto window = make<QOR_LayerAccountCenter>();
    if (!window)
        return;
    // The login node is hidden below, so both ways out of the account centre have to bring it
    // back.
    window->setLoginCallBack(guarded([this](const QOR_LoginData& login) { ready4Login(login); }));
    window->setExitCallBack(guarded([this] { popLoginLayer(); }));
    pushWindow(window, 0, kAccountCenterTag);
    m_pNodeLogin->setVisible(false);
}

void QOR_LayerLogin::onLoginClicked()
{
    if (userManager().getPlatformId() == platform::Jingling) {
        // Disabled before the login starts, and released by the timer after 1.5 seconds whether or
        // not the login succeeded.
        m_pBtnDefaultLogin->setEnabled(false);
        startTimer(&QOR_LayerLogin::setYYBBtnEnabled, Timing::after(kJinglingHoldSeconds));
    }
    userManager().doLogin();
}

void QOR_LayerLogin::onLoginClickedQQ()
{
    userManager().doLoginQQ();
    holdTencentButtons();
}

void QOR_LayerLogin::onLoginClickedWeiChat()
{
    userManager().doLoginWeichat();
    holdTencentButtons();
}

/*
 * Declares the login window, which is both a window built from a layout and the delegate that the
 * user manager talks to. The public overrides are the manager's way in; the private handlers are
 * the player's.
 */
#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/shell/account/QOR_LoginData.h"
#include "Game/shell/account/QOR_LoginDelegate.h"
#include "Game/shell/login/ServerStateMarks.h"

/// The login panel: the account in use, the chosen server and the buttons that log in.
class QOR_LayerLogin : public QOR_ResWindow, public QOR_LoginDelegate {
public:
    /// The newest login window; null once the player is past it.
    static QOR_LayerLogin* getCurrentInstance();

    QOR_LayerLogin();
    ~QOR_LayerLogin() override;

    void showServerNode(bool shown) override;
    void showAccountNode(bool shown) override;
    void setAccount(std::string_view account) override;
    void setServerDetail(const QOR_ServerZoneDetail& server) override;
    void onRegisterAccountSuccessed() override;
    void showLogin() override;
    void onTecenteLogined() override;

private:
    void onFinishedInitialize() override;
    void onResetWnd() override;
    void onEnter() override;

    // Makes the login node visible again after a child window has hidden it.
    void popLoginLayer();
    void ready4Login(const QOR_LoginData& login);
    void showTencentChoice(bool shown);
    // Disables the two store buttons and starts the timer that calls setYYBBtnEnabled().
    void holdTencentButtons();
    void setYYBBtnEnabled();

    void onClickServerList();
    void onClickInputAccount();
    void onLoginClicked();
    void onLoginClickedQQ();
    void onLoginClickedWeiChat();

    // Hidden while the server chooser or the account centre is open.
    RefPtr<Node> m_pNodeLogin;
    RefPtr<Node> m_pNodeServerList;
    RefPtr<Label> m_pServerNameText;
    RefPtr<Label> m_pServerZoneText;
    ServerStateMarks m_stateMarks;
    RefPtr<Node> m_pNodeAccount;
    RefPtr<Label> m_pAccountText;
    // Shown in place of the side animations and the ordinary login button, never together with
    // them.
    RefPtr<Node> m_pTencentLogin;
    RefPtr<Sprite> m_pAnimLeft;
    RefPtr<Sprite> m_pAnimRight;
    RefPtr<Button> m_pBtnDefaultLogin;
    RefPtr<Button> m_pBtnQQLogin;
    RefPtr<Button> m_pBtnWeiChatLogin;
};

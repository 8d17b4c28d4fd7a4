#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/shell/account/QOR_LoginData.h"

namespace engine {
class EditBox;
namespace http {
struct Response;
}
} // namespace engine

/// The window for the game's own accounts: sign in, register, change the password, or play as a guest.
class QOR_LayerAccountCenter : public QOR_ResWindow {
public:
    QOR_LayerAccountCenter();
    ~QOR_LayerAccountCenter() override;

    /// Gets the account that the player has chosen to log in with.
    void setLoginCallBack(std::function<void(const QOR_LoginData&)> callback) { m_onLogin = std::move(callback); }
    void setExitCallBack(std::function<void()> callback) { m_onExit = std::move(callback); }

private:
    enum class Page { SignIn, Register, ChangePassword };

    void onFinishedInitialize() override;
    void resetPage(Page page);

    void onLoginAccountClicked();
    void onCreateAccountClicked();
    void onResetPasswordClicked();
    void onReturnBackClicked();

    static bool checkAccount(const std::string& account, const std::string& password, const std::string& confirmation);
    void request_reset_password(const std::string& account, const std::string& current, const std::string& wanted);
    void recv_reset_password(const engine::http::Response& response, const QOR_LoginData& changed);

    RefPtr<Node> m_pNodeLoginAccount;
    RefPtr<engine::EditBox> m_pEditLoginAccount;
    RefPtr<engine::EditBox> m_pEditLoginPassword;

    RefPtr<Node> m_pNodeAccountRegiste;
    RefPtr<engine::EditBox> m_pEditNewAccount;
    RefPtr<engine::EditBox> m_pEditNewPassword1;
    RefPtr<engine::EditBox> m_pEditNewPassword2;
    RefPtr<engine::EditBox> m_pEditPhoneNumber;

    RefPtr<Node> m_pNodeResetPassword;
    RefPtr<engine::EditBox> m_pEditResetAccount;
    RefPtr<engine::EditBox> m_pEditResetPassword;
    RefPtr<engine::EditBox> m_pEditResetPassword1;
    RefPtr<engine::EditBox> m_pEditResetPassword2;

    RefPtr<Button> m_pMenuLogin;
    RefPtr<Button> m_pMenuRegiste;
    RefPtr<Button> m_pMenuResetPassword;

    std::function<void(const QOR_LoginData&)> m_onLogin;
    std::function<void()> m_onExit;
};

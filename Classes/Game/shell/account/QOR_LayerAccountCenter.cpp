#include "Game/shell/account/QOR_LayerAccountCenter.h"

#include "Engine/ui/EditBox.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/core/text/Texts.h"
#include "Game/shell/account/AccountServer.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Game/social/filter/QOR_DirtyWordsManager.h"

#include <algorithm>

namespace text = account::text;

namespace {

bool hasBannedWord(const std::string& account)
{
    return instance<QOR_DirtyWordsManager>().checkDirtyWords(account);
}

bool isLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

QOR_LayerAccountCenter::QOR_LayerAccountCenter() : QOR_ResWindow("res/login_layer_account.ccbi", Modal::FullScreen)
{
    QOR_BIND(m_pNodeLoginAccount, m_pEditLoginAccount, m_pEditLoginPassword);
    QOR_BIND(m_pNodeAccountRegiste, m_pEditNewAccount, m_pEditNewPassword1, m_pEditNewPassword2, m_pEditPhoneNumber);
    QOR_BIND(m_pNodeResetPassword, m_pEditResetAccount, m_pEditResetPassword, m_pEditResetPassword1,
             m_pEditResetPassword2);
    QOR_BIND(m_pMenuLogin, m_pMenuRegiste, m_pMenuResetPassword);
    QOR_TAP(onLoginAccountClicked, onCreateAccountClicked, onResetPasswordClicked, onReturnBackClicked);
    bindTap("onCloseClicked", [this] { onReturnBackClicked(); });
    bindTap("onGuestAccountLoginClicked", [] { QOR_UserManager::getInstance()->doGuestLogin(); });
    bindTap("onExistAccountLogin", [this] { resetPage(Page::SignIn); });
    bindTap("onNewAccountRegist", [this] { resetPage(Page::Register); });
    bindTap("onChangePassword", [this] { resetPage(Page::ChangePassword); });
}

QOR_LayerAccountCenter::~QOR_LayerAccountCenter() = default;

void QOR_LayerAccountCenter::onFinishedInitialize()
{
    for (const auto& box : {m_pEditLoginPassword, m_pEditNewPassword1, m_pEditNewPassword2, m_pEditResetPassword,
                            m_pEditResetPassword1, m_pEditResetPassword2})
        box->setPassword(true);
    m_pEditPhoneNumber->setPhoneMode(true);
    resetPage(Page::SignIn);
}

void QOR_LayerAccountCenter::resetPage(Page page)
{
    m_pNodeLoginAccount->setVisible(page == Page::SignIn);
    m_pMenuLogin->setEnabled(page != Page::SignIn);
    m_pNodeAccountRegiste->setVisible(page == Page::Register);
    m_pMenuRegiste->setEnabled(page != Page::Register);
    m_pNodeResetPassword->setVisible(page == Page::ChangePassword);
    m_pMenuResetPassword->setEnabled(page != Page::ChangePassword);
}

void QOR_LayerAccountCenter::onLoginAccountClicked()
{
    const QOR_LoginData login{m_pEditLoginAccount->text(), m_pEditLoginPassword->text()};
    if (login.account.empty() || login.password.empty())
        return showMessage(text::SignInIncomplete);
    if (hasBannedWord(login.account))
        return showMessage(text::SignInBanned);
    if (m_onLogin)
        m_onLogin(login);
    popWindow();
}

void QOR_LayerAccountCenter::onCreateAccountClicked()
{
    const std::string& account = m_pEditNewAccount->text();
    const std::string& password = m_pEditNewPassword1->text();
    if (checkAccount(account, password, m_pEditNewPassword2->text()))
        QOR_UserManager::getInstance()->doCreateAccount(account, password, m_pEditPhoneNumber->text());
}

void QOR_LayerAccountCenter::onResetPasswordClicked()
{
    const std::string& account = m_pEditResetAccount->text();
    const std::string& current = m_pEditResetPassword->text();
    const std::string& wanted = m_pEditResetPassword1->text();
    const std::string& confirmation = m_pEditResetPassword2->text();
    if (account.empty())
        return showMessage(text::AccountMissing);
    if (current.empty() || wanted.empty() || confirmation.empty())
        return showMessage(text::PasswordMissing);
    if (wanted != confirmation)
        return showMessage(text::NewPasswordsDiffer);
    if (checkAccount(account, wanted, confirmation))
        request_reset_password(account, current, wanted);
}

void QOR_LayerAccountCenter::onReturnBackClicked()
{
    if (m_onExit)
        m_onExit();
    popWindow();
}

bool QOR_LayerAccountCenter::checkAccount(const std::string& account, const std::string& password,
                                          const std::string& confirmation)
{
    if (account.empty())
        showMessage(text::AccountMissing);
    else if (hasBannedWord(account))
        showMessage(text::AccountBanned);
    else if (password.empty() || confirmation.empty())
        showMessage(text::PasswordMissing);
    else if (password != confirmation)
        showMessage(text::PasswordsDiffer);
    else if (!std::ranges::all_of(password, isLetterOrDigit))
        showMessage(text::DialogTitle, text::PasswordCharacters, common::text::Ok);
    else
        return true;
    return false;
}

void QOR_LayerAccountCenter::request_reset_password(const std::string& account, const std::string& current,
                                                    const std::string& wanted)
{
    const QOR_LoginData changed{account, wanted};
    const int platformId = QOR_UserManager::getInstance()->getPlatformId();
    showLoading();
    engine::http::get(account::passwordChangeUrl({account, current}, changed, platformId), "reset password", *this,
                      [this, changed](const auto& response) { recv_reset_password(response, changed); });
}

void QOR_LayerAccountCenter::recv_reset_password(const engine::http::Response& response, const QOR_LoginData& changed)
{
    static constexpr ResultText kOutcomes[] = {{0, text::PasswordChanged},
                                               {1, text::ChangeUnknownAccount},
                                               {2, text::PasswordRefused},
                                               {3, text::NewPasswordRefused}};

    removeLoading();
    const auto reply = account::readReply(response);
    if (!reply)
        return showMessage(text::ChangeUnreachable);
    showResult(reply->result, kOutcomes);
    if (reply->result != 0 || !m_onLogin)
        return;
    m_onLogin(changed);
    QOR_UserManager::getInstance()->saveUserData();
    popWindow();
}

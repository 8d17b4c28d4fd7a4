/*
 * Runs the update check behind the first scene and opens the login once it is over. The window
 * registers itself as the update system's delegate, starts the check after the scene is running
 * and then reacts to the callbacks. No patch, a completed update or a confirmed installation leads
 * to enterLogin, which hides the update view, destroys the update system and reveals the login
 * window prepared earlier. m_updatePending and m_lastError decide what a tap on the update view
 * does in the meantime.
 */
#include "Game/shell/startup/QOR_LoginBackground.h"

#include "Engine/services/Host.h"
#include "Game/core/text/CommonTexts.h"
#include "Game/shell/login/QOR_LayerLogin.h"
#include "Game/shell/update/QOR_LayerResourceUpdate.h"
#include "Game/shell/update/QOR_ResourcesPackageUpdate.h"
#include "Game/shell/update/QOR_UpdateSystem.h"
#include "Game/shell/update/UpdateIds.h"

namespace text = update::text;

namespace {

constexpr int kLoginZ = 1;
constexpr int kLoginTag = 1;
constexpr std::size_t kLongestVersionLine = 31;

} // namespace

QOR_LoginBackground::QOR_LoginBackground() : QOR_ResWindow("res/login_layer_background.ccbi")
{
    QOR_BIND(m_pLabelVersion, m_pTTFDes, m_pNodeNotice, m_pScrollNotice);
    instance<QOR_UpdateSystem>().setDelegate(*this);
}

RefPtr<engine::Scene> QOR_LoginBackground::scene()
{
    const auto scene = make<engine::Scene>();
    scene->addChild(make<QOR_LoginBackground>(), 0, kTag);
    return scene;
}

void QOR_LoginBackground::onFinishedInitialize()
{
    resetVersion();
    // Not before this scene runs: the check puts its overlay on the running one.
    runAfter(0, [this] { sendMainVersionCheck(); });

    // Either may lack its layout, which has been logged; the rest of the scene goes on without it.
    m_updateView = emplaceChild<QOR_LayerResourceUpdate>();
    if (m_updateView)
        m_updateView->setClickCallback([this] { onClickUpdateLayer(); });

    m_login = make<QOR_LayerLogin>();
    if (!m_login)
        return;
    pushWindow(m_login, kLoginZ, kLoginTag);
    // The login is pushed now but stays hidden until enterLogin, so getLoginLayer can already
    // return it during the update.
    m_login->setVisible(false);
}

void QOR_LoginBackground::resetVersion()
{
    // This runs again after an installation, so the cached version is dropped before the current
    // one is read.
    QOR_ResourcesPackageUpdate::removeVersionCache();
    const std::string line =
        fmt::format("{}({})", engine::host().app().version, QOR_ResourcesPackageUpdate::getCurrentVersion());
    m_pLabelVersion->setText(cutToBytes(line, kLongestVersionLine));
}

void QOR_LoginBackground::sendMainVersionCheck()
{
    instance<QOR_UpdateSystem>().send_update_check();
}

void QOR_LoginBackground::enterLogin()
{
    if (m_updateView)
        m_updateView->setVisible(false);
    QOR_Singleton<QOR_UpdateSystem>::destroyInstance();
    if (m_login)
        m_login->setVisible(true);
}

// After a network error a tap starts the check again; after a file or unpacking error it only
// repeats the message. Before any error the flag is true and the error is NoNewVersion, so a tap
// does nothing.
void QOR_LoginBackground::onClickUpdateLayer()
{
    if (!m_updatePending)
        showUpdateErrorMsg();
    else if (m_lastError == Error::Network)
        sendMainVersionCheck();
}

void QOR_LoginBackground::onError(Error error)
{
    m_lastError = error;
    showUpdateErrorMsg();
    showUpdateStatus();
}

void QOR_LoginBackground::showUpdateStatus()
{
    // Only a network error leaves the update pending. The others clear the flag, which also keeps
    // onUpdateComplated from opening the login.
    m_updatePending = m_lastError == Error::Network;
    if (m_updateView)
        m_updateView->showRetry(true);
}

void QOR_LoginBackground::showUpdateErrorMsg() const
{
    switch (m_lastError) {
    case Error::File: return showMessage(text::CannotWrite);
    case Error::Network: return showMessage(text::DownloadBroke);
    case Error::Unpacking: return showMessage(text::CannotUnpack);
    case Error::NoNewVersion: return;
    }
}

void QOR_LoginBackground::onProgress(int percent)
{
    if (!m_updateView)
        return;
    // Progress means that a download is running, so the retry offered by an earlier error is
    // withdrawn.
    m_updateView->showRetry(false);
    m_updateView->setUpdateDetail(text::Downloading);
    m_updateView->setUpdatePercent(percent);
}

void QOR_LoginBackground::onSuccess()
{
    // The login waits for the player to confirm, and the version line is refreshed first to show
    // what was installed.
    showMessage(text::InstalledTitle, text::Installed, common::text::Ok, guarded([this] {
                    resetVersion();
                    enterLogin();
                }));
}

void QOR_LoginBackground::onUpdateComplated()
{
    // The flag is cleared as it is tested, so a repeated call does not enter the login twice.
    if (std::exchange(m_updatePending, false))
        enterLogin();
}

void QOR_LoginBackground::onNoPatchUpdate()
{
    enterLogin();
}

void QOR_LoginBackground::onNoNoticeUpdate(const std::string& notice)
{
    m_pNodeNotice->setVisible(true);
    m_pTTFDes->setText(notice);
    // The label's size follows its text, so the text is set first, and the scroll to the top comes
    // last because it depends on the content's height.
    m_pScrollNotice->setContentSize(m_pTTFDes->size());
    m_pScrollNotice->scrollToTop();
}

void QOR_LoginBackground::onUpdateNetError()
{
    showMessage(text::CheckFailed);
    // The toast fades, and nothing else will ever happen on this scene.
    if (m_updateView)
        m_updateView->setUpdateDetail(text::CheckFailed);
}

#pragma once

#include "Game/core/window/QOR_ResWindow.h"
#include "Game/shell/update/QOR_UpdateDelagete.h"

class QOR_LayerLogin;
class QOR_LayerResourceUpdate;

/// The first scene. It runs the update check, and keeps the login window hidden until that is over.
class QOR_LoginBackground : public QOR_ResWindow, public QOR_UpdateDelagete {
public:
    static constexpr int kTag = 1;

    QOR_LoginBackground();

    /// A new scene with this window under `kTag`.
    static RefPtr<engine::Scene> scene();

    QOR_LayerLogin* getLoginLayer() const { return m_login.get(); }

    void onError(Error error) override;
    void onProgress(int percent) override;
    void onSuccess() override;
    void onUpdateComplated() override;
    void onNoPatchUpdate() override;
    void onNoNoticeUpdate(const std::string& notice) override;
    void onUpdateNetError() override;

private:
    void onFinishedInitialize() override;

    void resetVersion();
    void sendMainVersionCheck();
    void enterLogin();
    void onClickUpdateLayer();
    void showUpdateStatus();
    void showUpdateErrorMsg() const;

    RefPtr<Label> m_pLabelVersion;
    RefPtr<Label> m_pTTFDes;
    RefPtr<Node> m_pNodeNotice;
    RefPtr<ScrollView> m_pScrollNotice;
    RefPtr<QOR_LayerResourceUpdate> m_updateView;
    RefPtr<QOR_LayerLogin> m_login;
    bool m_updatePending = true;
    Error m_lastError = Error::NoNewVersion;
};

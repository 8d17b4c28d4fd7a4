#pragma once

#include "Game/core/Types.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/shell/update/QOR_PatchDetail.h"
#include "Game/shell/update/QOR_UpdateDelagete.h"

class QOR_ResourcesPackageUpdate;

namespace engine::http {
struct Response;
}

/// Asks the update server what is out of date, asks the player, and fetches the first package on offer. It also
/// keeps the patch folder in step with the installed app. The first scene makes the instance and deletes it.
class QOR_UpdateSystem : public engine::Tracked {
public:
    /// Wipes the patch folder at the first start and whenever the app has become newer.
    static void clearExternalResDir();
    /// Lets patches override the packaged files.
    static void setClientSearchPath();

    /// -1, 0 or 1 as `a` is older than, the same as or newer than `b`. A missing part counts as 0.
    static int compareVersionCode(std::string_view a, std::string_view b);
    /// The server names its version without dots: "103" is newer than the app's "1.0.2".
    static bool isNewerThanApp(std::string_view serverVersion, std::string_view appVersion);
    /// Reads "version,type,size,url" lines, up to the first incomplete one.
    static std::vector<QOR_PatchDetail> resolvUrlPatch(std::string_view lines);

    /// The delegate is not owned. Nothing is reported once it is gone.
    template <class Delegate>
    void setDelegate(Delegate& delegate)
    {
        m_delegate = &delegate;
        m_delegateLife = delegate.life();
    }

    void send_update_check();

private:
    void recvupdate_check(const engine::http::Response& response);
    void offerApp(bool forced);
    void ready4Patch();
    void updateResource();

    void onUpdateClick();
    void onCancelClick();
    void onCancelResClicked();
    void onError(QOR_UpdateDelagete::Error error);
    void onProgress(int percent);
    void onSuccess();

    /// This object may be gone when the call returns.
    template <class Method, class... Args>
    void report(Method method, const Args&... args)
    {
        if (!m_delegateLife.expired())
            (m_delegate->*method)(args...);
    }

    QOR_UpdateDelagete* m_delegate = nullptr;
    std::weak_ptr<void> m_delegateLife;
    std::string m_appUrl;
    std::vector<QOR_PatchDetail> m_patches;
    RefPtr<QOR_ResourcesPackageUpdate> m_updater;
};

#pragma once

#include "Engine/services/PackageDownloader.h"

/// Hears how the update check and the download go. Any of these but the notice may delete the update system.
class QOR_UpdateDelagete {
public:
    using Error = engine::PackageDownloader::Error;

    virtual void onError(Error error) = 0;
    virtual void onProgress(int percent) = 0;
    /// The package was downloaded and unpacked.
    virtual void onSuccess() = 0;
    /// The app-update dialog was answered.
    virtual void onUpdateComplated() = 0;
    /// There is nothing to download.
    virtual void onNoPatchUpdate() = 0;
    /// The server sent a notice to show.
    virtual void onNoNoticeUpdate(const std::string& notice) = 0;
    /// The check itself failed.
    virtual void onUpdateNetError() = 0;

protected:
    ~QOR_UpdateDelagete() = default;
};

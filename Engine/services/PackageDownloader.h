#pragma once

#include "Engine/base/Ref.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace engine {

/// Downloads a zip archive and unpacks it over a folder, on a thread of its own. The folder gets the whole package
/// or stays as it was. Destroying the downloader, also from a callback, abandons the download and its callbacks.
class PackageDownloader : public Ref {
public:
    enum class Error {
        File = 0,         ///< Something could not be written.
        Network = 1,      ///< No connection, a refusal or a cut download.
        NoNewVersion = 2, ///< The server answered "not modified".
        Unpacking = 3,    ///< The archive is damaged, or holds a link or a name that leads outside the folder.
    };

    /// Called on the main thread: progress as the percentage changes, then one of the other two. Any may be empty.
    struct Callbacks {
        std::function<void(Error)> onError;
        std::function<void(int percent)> onProgress;
        std::function<void()> onSuccess;
    };

    PackageDownloader(std::string packageUrl, std::string storageFolder, Callbacks callbacks);
    ~PackageDownloader() override;

    const std::string& packageUrl() const { return m_packageUrl; }
    const std::string& storageFolder() const { return m_storageFolder; }
    void setConnectTimeout(std::chrono::seconds timeout) { m_connectTimeout = timeout; }

    /// False when it is running already.
    bool start();
    /// True from `start` until the outcome is reported.
    bool isRunning() const { return m_running; }

private:
    std::string m_packageUrl;
    std::string m_storageFolder;
    Callbacks m_callbacks;
    std::chrono::seconds m_connectTimeout{10};
    bool m_running = false;
    std::jthread m_worker;
};

} // namespace engine

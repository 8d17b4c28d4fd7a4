/*
 * Downloads a package on a worker thread, unpacks it in a scratch folder, adds the installed files
 * it lacks and swaps the result into place. `start` copies what the job needs into an
 * `Installation`, so the worker does not read the downloader's members. Progress and the outcome
 * go back through `loop::post` to functions wrapped by `guarded`. An empty outcome lets the next
 * step run; an error skips to the clean-up.
 */
#include "Engine/services/PackageDownloader.h"

#include "Engine/loop/Loop.h"
#include "Engine/services/Archive.h"
#include "Engine/services/FileMemo.h"
#include "Engine/services/Files.h"
#include "Engine/services/Http.h"
#include "Engine/services/Transfer.h"

#include <fcntl.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

namespace fs = std::filesystem;
using Error = PackageDownloader::Error;
/// Empty for success.
using Outcome = std::optional<Error>;

constexpr int kNotModified = 304;

/// The worker thread's share. It builds the folder's next state in a scratch folder beside it, then swaps the two.
struct Installation {
    http::Transfer transfer;
    fs::path folder;
    std::function<void(int percent)> onProgress;

    Outcome run(const std::stop_token& stop)
    {
        // Beside the folder rather than in the system's temporary one, because a rename cannot
        // cross file systems: "/data/pkg" gets "/data/pkg.download".
        const fs::path scratch = folder.string() + ".download";
        const fs::path package = scratch / "package.zip";
        const fs::path next = scratch / "next";
        // Clears what an interrupted run left, so that no stale file ends up in the new state.
        if (!files::remove(scratch) || !files::makeFolder(next))
            return Error::File;

        Outcome outcome = download(package, stop);
        if (!outcome)
            outcome = unpack(package, next, stop);
        if (!outcome && !replaceFolder(next, scratch / "previous"))
            outcome = Error::File;
        files::noteChange();
        // After a swap the old folder lies inside the scratch one and goes with it.
        files::remove(scratch);
        return outcome;
    }

    Outcome download(const fs::path& package, const std::stop_token& stop)
    {
        std::ofstream file(package, std::ios::binary);
        std::int64_t received = 0;
        int reported = -1;
        // Passes on a percentage only when it changes; the start at -1 lets 0 through.
        const auto report = [&](int percent) {
            if (std::exchange(reported, percent) != percent)
                onProgress(percent);
        };
        // With 50 of 200 bytes received it reports 25. A total of zero or less gives no progress
        // before the final 100.
        transfer.receive = [&](std::string_view bytes, std::int64_t totalSize) {
            received += std::ssize(bytes);
            // A refusal has a body too, so 100 waits for the status.
            if (received < totalSize)
                report(int(received * 100 / totalSize));
            return file.write(bytes.data(), std::ssize(bytes)).good();
        };
        const int status = transfer.run(stop);
        // Checked before the status, because a failed write also makes `receive` return false, and
        // that has to count as a file error, not a network one.
        if (!file.flush())
            return Error::File;
        if (status != http::kOk)
            return status == kNotModified ? Error::NoNewVersion : Error::Network;
        report(100);
        return std::nullopt;
    }

    static Outcome unpack(const fs::path& package, const fs::path& next, const std::stop_token& stop)
    {
        switch (archive::unpack(package, next, stop)) {
        case archive::Result::Unpacked: return std::nullopt;
        case archive::Result::CannotWrite: return Error::File;
        // Covers both `Refused` and `Stopped`.
        default: return Error::Unpacking;
        }
    }

    /// Completes `next` with the files of earlier packages and puts it in the folder's place.
    bool replaceFolder(const fs::path& next, const fs::path& previous) const
    {
        // The copy and the exchange below both need an existing folder, which a first installation
        // lacks.
        if (!files::makeFolder(folder))
            return false;
        std::error_code error;
        // Files of the new package win: if the folder has "a" and "b" and the package only "b",
        // `next` ends with the old "a" and the new "b".
        fs::copy(folder, next, fs::copy_options::recursive | fs::copy_options::skip_existing, error);
        if (error)
            return false;
        // Exchanges the two in one step, so the folder's name is never without a folder.
        if (::renameat2(AT_FDCWD, next.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0)
            return true;
        // Not every file system can exchange two folders in one step.
        if (::rename(folder.c_str(), previous.c_str()) != 0)
            return false;
        // If the second rename fails, the old folder is moved back to its name.
        if (::rename(next.c_str(), folder.c_str()) == 0)
            return true;
        ::rename(previous.c_str(), folder.c_str());
        return false;
    }
};

/// Calls a copy, because the callback may destroy the downloader that holds it.
template <class... Args>
void notify(std::function<void(Args...)> callback, Args... args)
{
    if (callback)
        callback(args...);
}

} // namespace

PackageDownloader::PackageDownloader(std::string packageUrl, std::string storageFolder, Callbacks callbacks)
    : m_packageUrl(std::move(packageUrl)), m_storageFolder(std::move(storageFolder)), m_callbacks(std::move(callbacks))
{}

// Destroying the `std::jthread` requests a stop and waits for the worker to return.
PackageDownloader::~PackageDownloader() = default;

bool PackageDownloader::start()
{
    if (std::exchange(m_running, true))
        return false;

    const auto progress = guarded([this](int percent) { notify(m_callbacks.onProgress, percent); });
    const auto finish = guarded([this](Outcome outcome) {
        // Cleared before the callback, which may call `start` again or destroy this object.
        m_running = false;
        if (outcome)
            notify(m_callbacks.onError, *outcome);
        else
            notify(m_callbacks.onSuccess);
    });
    // Appending "" and taking the parent turns both "/data/pkg" and "/data/pkg/" into "/data/pkg".
    // With the slash kept, the scratch folder would be "/data/pkg/.download", inside the folder
    // that is copied.
    Installation installation{
        .transfer = {.url = m_packageUrl, .connectTimeout = m_connectTimeout},
        .folder = (fs::path(m_storageFolder) / "").parent_path(),
        .onProgress = [progress](int percent) { loop::post([progress, percent] { progress(percent); }); },
    };
    m_worker =
        std::jthread([installation, finish, busy = std::make_unique<http::BusyMark>()](std::stop_token stop) mutable {
            // `run` does its work here on the worker, while the capture is built. The busy mark
            // goes only after the outcome is posted.
            loop::post([finish, outcome = installation.run(stop)] { finish(outcome); });
            busy.reset();
        });
    return true;
}

} // namespace engine

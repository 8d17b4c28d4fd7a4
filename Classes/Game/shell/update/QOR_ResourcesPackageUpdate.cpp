/*
 * Downloads a resource package into the external folder and reads the version of the resources in
 * use. That version is cached for the whole program, so removeVersionCache must be called before a
 * changed res.xml is noticed.
 */
#include "Game/shell/update/QOR_ResourcesPackageUpdate.h"

#include "Engine/services/Files.h"
#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/helper/Preferences.h"

namespace {

constexpr std::chrono::seconds kConnectTimeout{3};

std::string& cachedVersion()
{
    static std::string version;
    return version;
}

} // namespace

QOR_ResourcesPackageUpdate::QOR_ResourcesPackageUpdate(std::string packageUrl, Callbacks callbacks)
    : PackageDownloader(std::move(packageUrl), NSGameHelper::getExtenalPath(), std::move(callbacks))
{
    setConnectTimeout(kConnectTimeout);
}

bool QOR_ResourcesPackageUpdate::goUpdate()
{
    // The match may be anywhere in the address but is case-sensitive: "a.zip?v=2" passes, "a.ZIP"
    // does not.
    if (packageUrl().find(".zip") == std::string::npos)
        return false;
    checkStorageDirExist();
    return start();
}

void QOR_ResourcesPackageUpdate::checkStorageDirExist() const
{
    engine::files::makeFolder(storageFolder());
}

const std::string& QOR_ResourcesPackageUpdate::getCurrentVersion()
{
    std::string& version = cachedVersion();
    // Empty means not read yet, so a failed read is tried again on the next call.
    if (version.empty()) {
        if (const auto resources = QOR_XmlFile::create("version/res.xml").selectFirst("res"))
            resources->read("svnversion", version);
    }
    return version;
}

void QOR_ResourcesPackageUpdate::removeVersionCache()
{
    cachedVersion().clear();
}

void QOR_ResourcesPackageUpdate::removeExternalDir()
{
    engine::files::remove(NSGameHelper::getExtenalPath());
}

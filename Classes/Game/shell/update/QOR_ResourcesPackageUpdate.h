#pragma once

#include "Engine/services/PackageDownloader.h"

/// Fetches one resource package into the patch folder, and knows which version of the resources is installed.
class QOR_ResourcesPackageUpdate : public engine::PackageDownloader {
public:
    QOR_ResourcesPackageUpdate(std::string packageUrl, Callbacks callbacks);

    /// False when it runs already, or the address is not that of a zip archive.
    bool goUpdate();

    /// Read once and kept until `removeVersionCache`. A package changes it by bringing its own version file.
    static const std::string& getCurrentVersion();
    static void removeVersionCache();
    /// Drops every package that was ever unpacked.
    static void removeExternalDir();

private:
    void checkStorageDirExist() const;
};

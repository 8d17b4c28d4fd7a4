#pragma once

#include "Sandbox/web/Http.h"

#include <optional>
#include <vector>

namespace sandbox {

/// A resource package, served as a zip archive.
struct Package {
    static constexpr int kMandatory = 0;
    static constexpr int kOptional = 1;

    /// The contents by path inside the archive.
    std::map<std::string, std::string> files;
    int type = kMandatory;
    std::string version = "2";
    /// As shown to the player.
    std::string size = "1.2 MB";
    /// The last step of its URL.
    std::string fileName = "patch.zip";
};

/// What the update server tells the client. By default there is nothing to update.
struct UpdateOffer {
    enum class App { Current = 0, Forced = 1, Optional = 2 };

    std::string notice;
    App app = App::Current;
    /// Without dots: the client compares it with its own version's digits.
    std::string appVersion = "999";
    std::string appUrl = "https://example.com/miravo";
    std::vector<Package> packages;
};

/// The update server: the version check and the packages.
class UpdateService {
public:
    void offer(UpdateOffer offer) { m_offer = std::move(offer); }
    void cutNextDownload() { ++m_downloadsToCut; }

    /// None when the path is not one of this server's. `address` is where the server is reached.
    std::optional<HttpReply> respond(const HttpRequest& request, const std::string& address);

private:
    HttpReply check(const HttpRequest& request, const std::string& address) const;
    HttpReply download(const Package& package);

    UpdateOffer m_offer;
    int m_downloadsToCut = 0;
};

} // namespace sandbox

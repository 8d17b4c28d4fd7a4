#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace engine::http {

/// One HTTP exchange, run on the calling thread. The HTTP client and the package downloader are built on it.
struct Transfer {
    std::string url;
    /// Makes it a POST.
    std::optional<std::string> body;
    std::chrono::seconds connectTimeout{10};
    /// Takes the reply piece by piece, with its announced size (0 when unknown). Returning false gives up.
    std::function<bool(std::string_view bytes, std::int64_t totalSize)> receive;

    /// The reply's status, or `kNoReply`. It returns at once when a stop is requested.
    int run(std::stop_token stop) const;
};

/// Keeps `isBusy()` true for as long as it lives. Safe from any thread.
class BusyMark {
public:
    BusyMark();
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;
    ~BusyMark();

    static bool anyExists();
};

} // namespace engine::http

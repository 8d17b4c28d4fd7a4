#pragma once

#include "Engine/base/Tracked.h"

#include <functional>
#include <string>
#include <string_view>

/// The HTTP client, for http and https only. Call it on the main thread. Requests go out from another thread, one at
/// a time and in order; each callback runs in a later frame, unless its `owner` has gone by then.
namespace engine::http {

inline constexpr int kOk = 200;
/// The status when no complete reply came: a bad address, no connection, a time-out or a cut body.
inline constexpr int kNoReply = 0;

struct Response {
    int status = kNoReply;
    std::string body;
    std::string tag;

    bool isOk() const { return status == kOk; }
};

using Callback = std::function<void(const Response&)>;

/// `tag` names the request in the response and in the log. Addresses and bodies are never logged.
void get(std::string url, std::string tag, const Tracked& owner, Callback callback);
/// Sends `body` as a URL-encoded form.
void post(std::string url, std::string body, std::string tag, const Tracked& owner, Callback callback);

/// Letters, digits and "-._~" stay, a space becomes "+" and any other byte "%XX".
std::string urlEncode(std::string_view text);

/// Whether a request or a package download has yet to post its outcome to the frame loop.
bool isBusy();
/// Abandons the requests that are under way, without their callbacks. Later requests work again.
void shutDown();

} // namespace engine::http

#include "Engine/services/Transfer.h"

#include "Engine/base/LateLibrary.h"
#include "Engine/base/Log.h"
#include "Engine/services/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <optional>

namespace engine::http {

namespace {

constexpr long kMaxRedirects = 5;
constexpr long kStallSeconds = 30;
constexpr int kPollMilliseconds = 1000;
constexpr const char* kProtocols = "http,https";

/// With its own score of libraries, for encryption, names and protocols that the start does not need, it is loaded
/// by the first transfer.
constexpr const char* kCurlLibrary = "libcurl.so.4";

std::atomic<int> busyMarks = 0;

struct Calls {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) init;
    decltype(&curl_easy_cleanup) cleanup;
    decltype(&curl_easy_setopt) setopt;
    decltype(&curl_easy_getinfo) getinfo;
    decltype(&curl_easy_strerror) strerror;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) addHandle;
    decltype(&curl_multi_remove_handle) removeHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_wakeup) multiWakeup;
    decltype(&curl_multi_info_read) infoRead;
};

/// Null when the library or one of its calls is missing, or it cannot start; it stays loaded. Safe from any thread.
const Calls* loadCurl()
{
    static const std::optional<Calls> loaded = []() -> std::optional<Calls> {
        LateLibrary library(kCurlLibrary);
        Calls calls{};
        library.find(calls.globalInit, "curl_global_init");
        library.find(calls.init, "curl_easy_init");
        library.find(calls.cleanup, "curl_easy_cleanup");
        library.find(calls.setopt, "curl_easy_setopt");
        library.find(calls.getinfo, "curl_easy_getinfo");
        library.find(calls.strerror, "curl_easy_strerror");
        library.find(calls.multiInit, "curl_multi_init");
        library.find(calls.multiCleanup, "curl_multi_cleanup");
        library.find(calls.addHandle, "curl_multi_add_handle");
        library.find(calls.removeHandle, "curl_multi_remove_handle");
        library.find(calls.multiPerform, "curl_multi_perform");
        library.find(calls.multiPoll, "curl_multi_poll");
        library.find(calls.multiWakeup, "curl_multi_wakeup");
        library.find(calls.infoRead, "curl_multi_info_read");
        if (library.hasAll() && calls.globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK)
            return calls;
        log::error("Cannot load {}: no HTTP", kCurlLibrary);
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

/// Only once it has loaded.
const Calls& curl()
{
    return *loadCurl();
}

struct Receiver {
    const Transfer& transfer;
    CURL* handle;
};

std::size_t onBytes(char* bytes, std::size_t, std::size_t count, void* context)
{
    const Receiver& receiver = *static_cast<const Receiver*>(context);
    curl_off_t totalSize = 0;
    curl().getinfo(receiver.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &totalSize);
    return receiver.transfer.receive({bytes, count}, std::max<curl_off_t>(totalSize, 0)) ? count : CURL_WRITEFUNC_ERROR;
}

bool isLoopback(std::string_view url)
{
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

void configure(const Receiver& receiver)
{
    const auto& [transfer, handle] = receiver;
    curl().setopt(handle, CURLOPT_URL, transfer.url.c_str());
    curl().setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl().setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl().setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl().setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl().setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl().setopt(handle, CURLOPT_CONNECTTIMEOUT, long(transfer.connectTimeout.count()));
    curl().setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl().setopt(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl().setopt(handle, CURLOPT_WRITEFUNCTION, onBytes);
    curl().setopt(handle, CURLOPT_WRITEDATA, &receiver);
    // A proxy named in the environment could not reach a server on this machine.
    if (isLoopback(transfer.url))
        curl().setopt(handle, CURLOPT_PROXY, "");
    if (transfer.body) {
        curl().setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer.body->size()));
        curl().setopt(handle, CURLOPT_POSTFIELDS, transfer.body->data());
    }
}

/// Unlike `curl_easy_perform`, this can be woken while it waits for the server.
CURLcode perform(CURL* handle, const std::stop_token& stop)
{
    const std::unique_ptr<CURLM, decltype(Calls::multiCleanup)> multi(curl().multiInit(), curl().multiCleanup);
    if (!multi || curl().addHandle(multi.get(), handle) != CURLM_OK)
        return CURLE_FAILED_INIT;
    const std::stop_callback wake(stop, [&multi] { curl().multiWakeup(multi.get()); });

    int running = 0;
    while (!stop.stop_requested() && curl().multiPerform(multi.get(), &running) == CURLM_OK && running > 0)
        curl().multiPoll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);

    int remaining = 0;
    const CURLMsg* const outcome = curl().infoRead(multi.get(), &remaining);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl().removeHandle(multi.get(), handle);
    return result;
}

} // namespace

int Transfer::run(std::stop_token stop) const
{
    if (!loadCurl())
        return kNoReply;
    const std::unique_ptr<CURL, decltype(Calls::cleanup)> handle(curl().init(), curl().cleanup);
    if (!handle)
        return kNoReply;

    const Receiver receiver{*this, handle.get()};
    configure(receiver);
    if (const CURLcode result = perform(handle.get(), stop); result != CURLE_OK) {
        log::info("HTTP transfer failed: {}", curl().strerror(result));
        return kNoReply;
    }
    long status = kNoReply;
    curl().getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    return int(status);
}

BusyMark::BusyMark()
{
    ++busyMarks;
}

BusyMark::~BusyMark()
{
    --busyMarks;
}

bool BusyMark::anyExists()
{
    return busyMarks > 0;
}

} // namespace engine::http

#include "Engine/services/Transfer.h"

#include "Engine/base/Log.h"
#include "Engine/services/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>

namespace engine::http {

namespace {

constexpr long kMaxRedirects = 5;
constexpr long kStallSeconds = 30;
constexpr int kPollMilliseconds = 1000;
constexpr const char* kProtocols = "http,https";

std::atomic<int> busyMarks = 0;

struct Receiver {
    const Transfer& transfer;
    CURL* handle;
};

std::size_t onBytes(char* bytes, std::size_t, std::size_t count, void* context)
{
    const Receiver& receiver = *static_cast<const Receiver*>(context);
    curl_off_t totalSize = 0;
    curl_easy_getinfo(receiver.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &totalSize);
    return receiver.transfer.receive({bytes, count}, std::max<curl_off_t>(totalSize, 0)) ? count : CURL_WRITEFUNC_ERROR;
}

bool isLoopback(std::string_view url)
{
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

void configure(const Receiver& receiver)
{
    const auto& [transfer, handle] = receiver;
    curl_easy_setopt(handle, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, long(transfer.connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBytes);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &receiver);
    // A proxy named in the environment could not reach a server on this machine.
    if (isLoopback(transfer.url))
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
    if (transfer.body) {
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer.body->size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer.body->data());
    }
}

/// Unlike `curl_easy_perform`, this can be woken while it waits for the server.
CURLcode perform(CURL* handle, const std::stop_token& stop)
{
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), handle) != CURLM_OK)
        return CURLE_FAILED_INIT;
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });

    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);

    int remaining = 0;
    const CURLMsg* const outcome = curl_multi_info_read(multi.get(), &remaining);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), handle);
    return result;
}

} // namespace

int Transfer::run(std::stop_token stop) const
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(initialised ? curl_easy_init() : nullptr,
                                                                     curl_easy_cleanup);
    if (!handle)
        return kNoReply;

    const Receiver receiver{*this, handle.get()};
    configure(receiver);
    if (const CURLcode result = perform(handle.get(), stop); result != CURLE_OK) {
        log::info("HTTP transfer failed: {}", curl_easy_strerror(result));
        return kNoReply;
    }
    long status = kNoReply;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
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

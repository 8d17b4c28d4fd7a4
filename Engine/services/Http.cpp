/*
 * Runs transfers one at a time on a worker thread and hands their responses back through the frame
 * loop. `send` keeps the callback in a map under a new id and queues the rest; the worker fetches
 * and posts `deliver`, which finds the callback by that id. The mutex guards the queue alone,
 * since the worker never touches the map or the id counter.
 */
#include "Engine/services/Http.h"

#include "Engine/base/Immortal.h"
#include "Engine/base/Log.h"
#include "Engine/loop/Loop.h"
#include "Engine/services/Transfer.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

namespace engine::http {

namespace {

constexpr std::size_t kMaxBodySize = 16 << 20;

using RequestId = std::uint64_t;

struct Request {
    RequestId id = 0;
    Transfer transfer;
    std::string tag;
    // Lives as long as the request, which `work` destroys only after posting the response, so
    // `isBusy` has no gap between the two.
    std::unique_ptr<BusyMark> busy = std::make_unique<BusyMark>();
};

/// The queue of requests and the thread that works through it. Callbacks never leave the main thread, so what they
/// hold is not destroyed on another one.
class Client {
public:
    void send(Transfer transfer, std::string tag, Callback callback)
    {
        m_callbacks.emplace(++m_lastId, std::move(callback));
        // Starts the thread for the first request, and again for the first one after `shutDown`.
        if (!m_worker.joinable())
            m_worker = std::jthread([this](std::stop_token stop) { work(stop); });
        const std::lock_guard lock(m_mutex);
        m_queue.push_back({m_lastId, std::move(transfer), std::move(tag)});
        m_queued.notify_one();
    }

    void shutDown()
    {
        // Assigning an empty thread asks the worker to stop and joins it, so the queue can then be
        // cleared without the lock.
        m_worker = {};
        m_queue.clear();
        // The member is already empty when the callbacks are destroyed, in case what they hold
        // calls this client again.
        std::exchange(m_callbacks, {}).clear();
    }

private:
    void work(const std::stop_token& stop)
    {
        // `fetch` runs on this thread, while the capture is built; only `deliver` waits for the
        // loop.
        while (auto request = next(stop))
            loop::post([this, id = request->id, response = fetch(*request, stop)] { deliver(id, response); });
    }

    std::optional<Request> next(const std::stop_token& stop)
    {
        std::unique_lock lock(m_mutex);
        m_queued.wait(lock, stop, [this] { return !m_queue.empty(); });
        // Checked even when requests are waiting, so a stop abandons the rest of the queue.
        if (stop.stop_requested())
            return std::nullopt;
        Request request = std::move(m_queue.front());
        m_queue.pop_front();
        return request;
    }

    static Response fetch(Request& request, const std::stop_token& stop)
    {
        std::string body;
        request.transfer.receive = [&body](std::string_view bytes, std::int64_t) {
            body += bytes;
            return body.size() <= kMaxBodySize;
        };
        const int status = request.transfer.run(stop);
        log::info("HTTP \"{}\": status {}", request.tag, status);
        return {status, status == kNoReply ? std::string() : std::move(body), request.tag};
    }

    void deliver(RequestId id, const Response& response)
    {
        // Taken out before the call, so the callback may send or shut down. A response posted
        // before `shutDown` finds no entry and is dropped.
        if (const auto entry = m_callbacks.extract(id))
            entry.mapped()(response);
    }

    // Not reset by `shutDown`, or a late response could reach a newer request's callback.
    RequestId m_lastId = 0;
    std::map<RequestId, Callback> m_callbacks;
    std::mutex m_mutex;
    std::condition_variable_any m_queued;
    std::deque<Request> m_queue;
    std::jthread m_worker;
};

Client& client()
{
    static Immortal<Client> instance;
    return *instance;
}

bool isUnreserved(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           std::string_view("-._~").find(byte) != std::string_view::npos;
}

} // namespace

void get(std::string url, std::string tag, const Tracked& owner, Callback callback)
{
    client().send({.url = std::move(url)}, std::move(tag), owner.guarded(std::move(callback)));
}

void post(std::string url, std::string body, std::string tag, const Tracked& owner, Callback callback)
{
    client().send({.url = std::move(url), .body = std::move(body)}, std::move(tag), owner.guarded(std::move(callback)));
}

// For example "a b&c" becomes "a+b%26c". The cast to unsigned keeps bytes from 0x80 up from being
// formatted as negative numbers.
std::string urlEncode(std::string_view text)
{
    std::string encoded;
    for (const char byte : text) {
        if (isUnreserved(byte))
            encoded += byte;
        else if (byte == ' ')
            encoded += '+';
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

bool isBusy()
{
    return BusyMark::anyExists();
}

void shutDown()
{
    client().shutDown();
}

} // namespace engine::http

/*
 * Runs one TCP link on two detached threads and exchanges whole frames with the frame loop. The
 * sender thread resolves the name, connects, starts the receiver and then writes queued frames;
 * the receiver cuts the incoming bytes into frames and wakes the loop, for takeNews to hand them
 * over. The state they share is guarded by one mutex. The status goes from Connecting to Open to
 * Lost, or from Connecting to Failed, and stays there.
 */
#include "Game/core/net/Connection.h"

#include "Engine/loop/Wake.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <utility>

namespace {

using Frame = Connection::Frame;
using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

constexpr int kNoSocket = -1;
constexpr std::size_t kLengthSize = 2;

Addresses resolve(const std::string& host, int port)
{
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const bool resolved = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) == 0;
    return {resolved ? found : nullptr, &freeaddrinfo};
}

/// Repeats a system call that a signal has interrupted.
template <class Call>
auto uninterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

bool awaitConnected(int socket)
{
    // Waits without a time limit; the shutdown in end also wakes it. A failed attempt reports
    // POLLERR or POLLHUP beside POLLOUT, so only exact equality means connected.
    pollfd writable{socket, POLLOUT, 0};
    return uninterrupted([&] { return poll(&writable, 1, -1); }) > 0 && writable.revents == POLLOUT;
}

// A failed write only abandons the frame: the receiver is the one to judge the link.
void writeAll(int socket, std::span<const u8> bytes)
{
    while (!bytes.empty()) {
        // May take only part of the bytes, hence the loop. MSG_NOSIGNAL makes a closed link an
        // error here instead of a SIGPIPE, which would by default kill the process.
        const ssize_t written = uninterrupted([&] { return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
        if (written <= 0)
            return;
        bytes = bytes.subspan(written);
    }
}

/// Moves the whole frames at the front of `stream` to `frames`. False at a length too small to count itself, after
/// which the stream cannot be followed.
bool cutFrames(std::vector<u8>& stream, std::vector<Frame>& frames)
{
    std::span<const u8> rest = stream;
    while (rest.size() >= kLengthSize) {
        // High byte first, and the length includes its own two bytes. With 00 04 AA BB 00 05 CC,
        // the first four bytes become a frame; the next length, 5, exceeds the three bytes left,
        // so those wait for the next read.
        const std::size_t length = rest[0] << 8 | rest[1];
        // A length of 0 would also never advance `rest`, and the loop would not end.
        if (length < kLengthSize)
            return false;
        if (length > rest.size())
            break;
        frames.emplace_back(rest.begin(), rest.begin() + length);
        rest = rest.subspan(length);
    }
    // Only now, because `rest` points into `stream` until here.
    stream.erase(stream.begin(), stream.end() - rest.size());
    return true;
}

} // namespace

/// What the connection and its threads have in common. Whichever of them goes last closes the socket.
class Connection::Shared : public std::enable_shared_from_this<Shared> {
public:
    ~Shared()
    {
        if (m_socket != kNoSocket)
            close(m_socket);
    }

    void socketSenderThread(const std::string& host, int port)
    {
        const Addresses address = resolve(host, port);
        if (!address || !beginConnecting(*address) || !awaitConnected(m_socket) || !open())
            return end();
        // The receiver gets its own share of the state, so it may outlive both the connection and
        // this thread.
        std::thread(&Shared::socketReceiverThread, shared_from_this()).detach();
        while (const std::optional<Frame> frame = awaitOutgoing())
            writeAll(m_socket, *frame);
    }

    /// Wakes both threads from whatever they wait for, and the frame loop for the news.
    void end()
    {
        {
            const std::lock_guard lock(m_mutex);
            if (hasEnded())
                return;
            // The first call settles the outcome; a link that never opened counts as failed, not
            // lost.
            m_status = m_status == Status::Open ? Status::Lost : Status::Failed;
            // Shut down but not closed: the other thread may still be using the descriptor, whose
            // number the system could give to another file once closed.
            if (m_socket != kNoSocket)
                shutdown(m_socket, SHUT_RDWR);
            m_wakeSender.notify_one();
        }
        engine::loop::wake();
    }

private:
    friend class Connection;

    bool hasEnded() const { return m_status == Status::Failed || m_status == Status::Lost; }

    // Under the lock, so that `end` finds either no socket or one whose attempt its shutdown aborts.
    bool beginConnecting(const addrinfo& address)
    {
        const std::lock_guard lock(m_mutex);
        if (hasEnded())
            return false;
        m_socket = socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        return m_socket != kNoSocket &&
               (connect(m_socket, address.ai_addr, address.ai_addrlen) == 0 || errno == EINPROGRESS);
    }

    bool open()
    {
        const int on = 1;
        setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Back to blocking, or recv would return at once without data and the receiver would take
        // that for the end of the link.
        fcntl(m_socket, F_SETFL, fcntl(m_socket, F_GETFL) & ~O_NONBLOCK);

        {
            const std::lock_guard lock(m_mutex);
            // The connection may have been ended since the attempt began, and that status must not
            // be overwritten.
            if (hasEnded())
                return false;
            m_status = Status::Open;
        }
        engine::loop::wake();
        return true;
    }

    std::optional<Frame> awaitOutgoing()
    {
        std::unique_lock lock(m_mutex);
        // Frames queued while still connecting satisfy this at once. Those still queued when the
        // link ends are dropped.
        m_wakeSender.wait(lock, [this] { return hasEnded() || !m_outgoing.empty(); });
        if (hasEnded())
            return std::nullopt;
        Frame frame = std::move(m_outgoing.front());
        m_outgoing.pop_front();
        return frame;
    }

    void socketReceiverThread()
    {
        std::vector<u8> stream;
        std::array<u8, 16 * 1024> chunk;
        while (true) {
            const ssize_t count = uninterrupted([&] { return recv(m_socket, chunk.data(), chunk.size(), 0); });
            // Zero means that the peer has closed its side, a negative count an error.
            if (count <= 0)
                break;
            stream.insert(stream.end(), chunk.begin(), chunk.begin() + count);

            std::unique_lock lock(m_mutex);
            m_bytesReceived += count;
            // The loop may not have fetched earlier frames yet, so only growth shows that this
            // read completed one; a partial frame wakes nobody.
            const std::size_t known = m_incoming.size();
            // Leaving the loop body releases the lock, which end needs to take again. Frames cut
            // before a bad length stay available to takeNews.
            if (hasEnded() || !cutFrames(stream, m_incoming))
                break;
            const bool isNews = m_incoming.size() > known;
            lock.unlock();
            if (isNews)
                engine::loop::wake();
        }
        end();
    }

    std::mutex m_mutex;
    std::condition_variable m_wakeSender;
    int m_socket = kNoSocket;
    Status m_status = Status::Connecting;
    std::deque<Frame> m_outgoing;
    std::vector<Frame> m_incoming;
    u64 m_bytesQueued = 0;
    u64 m_bytesReceived = 0;
};

// The threads are detached because resolving a name cannot be interrupted, and a logout must not wait for it.
Connection::Connection(std::string host, int port) : m_shared(std::make_shared<Shared>())
{
    std::thread(&Shared::socketSenderThread, m_shared, std::move(host), port).detach();
}

Connection::~Connection()
{
    // Does not wait for the threads; they stop by themselves, each holding its share of the state.
    m_shared->end();
}

void Connection::send(Frame frame)
{
    const std::lock_guard lock(m_shared->m_mutex);
    // Counts bytes when they are queued, not when they are written.
    m_shared->m_bytesQueued += frame.size();
    m_shared->m_outgoing.push_back(std::move(frame));
    m_shared->m_wakeSender.notify_one();
}

Connection::News Connection::takeNews()
{
    const std::lock_guard lock(m_shared->m_mutex);
    // Taken under one lock, so once the status reads Lost, no further frames follow.
    return {std::exchange(m_shared->m_incoming, {}), m_shared->m_status};
}

Connection::Progress Connection::progress() const
{
    const std::lock_guard lock(m_shared->m_mutex);
    return {m_shared->m_status, m_shared->m_bytesQueued, m_shared->m_bytesReceived, m_shared->m_incoming.size()};
}

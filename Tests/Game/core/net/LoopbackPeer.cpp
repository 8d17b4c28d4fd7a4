/*
 * Plays the server's side of a TCP connection inside the test process with plain POSIX sockets.
 * The constructor binds a loopback listener, `listen` opens it, and `accept` waits for a client
 * and keeps its link, on which `read` and `write` then work. Waits for a client or for bytes go
 * through `poll` with one time limit, so a silent client cannot hang the tests.
 */
#include "Tests/Game/core/net/LoopbackPeer.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace {

constexpr int kPatienceMilliseconds = 10'000;

bool isReadable(int socket)
{
    pollfd readable{socket, POLLIN, 0};
    return poll(&readable, 1, kPatienceMilliseconds) > 0;
}

} // namespace

Bytes frame(MessageId id, const Bytes& payload)
{
    const std::size_t length = 5 + payload.size();
    // The length counts the five header bytes too: id 10101 without a payload becomes 0, 5, 0,
    // 0x27, 0x75.
    return Bytes{u8(length >> 8), u8(length), 0, u8(id >> 8), u8(id)} + payload;
}

Bytes operator+(Bytes first, const Bytes& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

LoopbackPeer::LoopbackPeer() : m_listener(socket(AF_INET, SOCK_STREAM, 0))
{
    // With the port left at zero, `bind` picks a free one, which `getsockname` then reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_port = ntohs(address.sin_port);
}

LoopbackPeer::~LoopbackPeer()
{
    hangUp();
    close(m_listener);
}

void LoopbackPeer::listen(int backlog)
{
    EXPECT_EQ(::listen(m_listener, backlog), 0);
}

bool LoopbackPeer::accept()
{
    hangUp();
    if (!isReadable(m_listener))
        return false;
    m_link = ::accept(m_listener, nullptr, nullptr);
    const int on = 1;
    return setsockopt(m_link, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0;
}

void LoopbackPeer::hangUp()
{
    // Resetting to -1 lets the destructor follow an explicit hang-up without closing a descriptor
    // twice.
    if (m_link >= 0)
        close(std::exchange(m_link, -1));
}

bool LoopbackPeer::write(const Bytes& bytes)
{
    // Without MSG_NOSIGNAL, writing to a closed link could raise SIGPIPE and end the test process.
    return send(m_link, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
}

Bytes LoopbackPeer::read(std::size_t count)
{
    Bytes bytes(count);
    std::size_t filled = 0;
    while (filled < count) {
        if (!isReadable(m_link)) {
            ADD_FAILURE() << "The client neither wrote nor closed";
            break;
        }
        const ssize_t received = recv(m_link, bytes.data() + filled, count - filled, 0);
        if (received <= 0)
            break;
        filled += received;
    }
    bytes.resize(filled);
    return bytes;
}

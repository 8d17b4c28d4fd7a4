#include "Sandbox/net/Link.h"

#include "Sandbox/net/Errors.h"
#include "Sandbox/net/Reader.h"
#include "Sandbox/net/Writer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <limits>

namespace sandbox {
namespace {

constexpr std::size_t kHeaderSize = 5;
constexpr timeval kSendTimeout{.tv_sec = 10};

} // namespace

Link::Link(int socket) : m_socket(socket)
{
    const int on = 1;
    setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(m_socket, SOL_SOCKET, SO_SNDTIMEO, &kSendTimeout, sizeof kSendTimeout);
}

Link::~Link()
{
    ::close(m_socket);
}

void Link::receive()
{
    std::array<u8, 4096> chunk;
    const auto count = recv(m_socket, chunk.data(), chunk.size(), MSG_DONTWAIT);
    if (count > 0)
        m_input.insert(m_input.end(), chunk.begin(), chunk.begin() + count);
    else if (count == 0 || (errno != EAGAIN && errno != EINTR))
        close();
}

std::optional<Message> Link::nextMessage()
{
    if (!m_traffic.open || m_input.size() < kHeaderSize)
        return std::nullopt;

    Reader header({m_input.begin(), m_input.begin() + kHeaderSize});
    const auto length = header.get<u16>();
    const auto flag = header.get<u8>();
    if (length < kHeaderSize || flag != 0) {
        fail("a frame has length {} and flag {}", length, flag);
        close();
        return std::nullopt;
    }
    if (m_input.size() < length)
        return std::nullopt;

    Message message{header.get<MessageId>(), {m_input.begin() + kHeaderSize, m_input.begin() + length}};
    m_input.erase(m_input.begin(), m_input.begin() + length);
    m_traffic.received += length;
    return message;
}

void Link::send(const Message& message)
{
    const auto length = kHeaderSize + message.payload.size();
    if (length > std::numeric_limits<u16>::max())
        return fail("message {} does not fit a frame: {} bytes", message.id, length);

    auto frame = encode(static_cast<u16>(length), u8{0}, message.id);
    frame.insert(frame.end(), message.payload.begin(), message.payload.end());
    for (std::span<const u8> rest = frame; !rest.empty();) {
        const auto count = ::send(m_socket, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (count > 0)
            rest = rest.subspan(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return close();
    }
    m_traffic.sent += length;
}

void Link::close()
{
    m_traffic.open = false;
    shutdown(m_socket, SHUT_RDWR);
}

} // namespace sandbox

/*
 * Accepts loopback connections and drives them on one background thread. Each pass blocks in poll
 * without the lock, then takes the shared mutex to read the links, hand their messages to the
 * listener and accept at most one newcomer. The list of links changes only on that thread, which
 * is why the wait may walk it unlocked.
 */
#include "Sandbox/net/TcpServer.h"

#include "Sandbox/net/Errors.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace sandbox {

TcpServer::TcpServer(Listener& listener, std::mutex& mutex)
    : m_listener(listener), m_mutex(mutex), m_socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
{
    // The port stays zero, so bind picks a free one and getsockname writes the choice back into
    // this address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(m_socket, generic, size) != 0 || listen(m_socket, SOMAXCONN) != 0 ||
        getsockname(m_socket, generic, &size) != 0) {
        fail("the game server cannot listen: {}", std::generic_category().message(errno));
        return;
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

TcpServer::~TcpServer()
{
    if (m_thread.joinable()) {
        m_thread.request_stop();
        shutdown(m_socket, SHUT_RDWR); // Wakes the thread.
        m_thread.join();
    }
    close(m_socket);
}

void TcpServer::run(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        waitForInput();
        const std::scoped_lock lock(m_mutex);
        serveLinks();
        acceptLink();
    }
}

void TcpServer::waitForInput() const
{
    std::vector<pollfd> sockets{{.fd = m_socket, .events = POLLIN}};
    for (const Link& link : m_links)
        sockets.push_back({.fd = link.socket(), .events = POLLIN});
    poll(sockets.data(), sockets.size(), -1);
}

void TcpServer::serveLinks()
{
    for (auto link = m_links.begin(); link != m_links.end();) {
        link->receive();
        while (const auto message = link->nextMessage())
            m_listener.onMessage(*link, *message);
        // Checked after the messages are drained, so what arrived before a close is still
        // delivered ahead of onClosed.
        if (link->traffic().open) {
            ++link;
            continue;
        }
        m_listener.onClosed(*link);
        link = m_links.erase(link);
    }
}

void TcpServer::acceptLink()
{
    // The listening socket is non-blocking: when a link caused the wake-up, accept4 returns -1
    // instead of stalling with the mutex held.
    if (const int accepted = accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC); accepted >= 0)
        m_listener.onOpened(m_links.emplace_back(accepted));
}

} // namespace sandbox

#pragma once

#include "Sandbox/net/Link.h"

#include <list>
#include <mutex>
#include <thread>

namespace sandbox {

/// Listens on a free loopback port and serves every connection on one thread.
class TcpServer {
public:
    /// Called on the server's thread, with the mutex held.
    class Listener {
    public:
        virtual void onOpened(Link& link) = 0;
        virtual void onMessage(Link& link, const Message& message) = 0;
        virtual void onClosed(Link& link) = 0;

    protected:
        ~Listener() = default;
    };

    /// Whoever uses a link from another thread holds `mutex`.
    TcpServer(Listener& listener, std::mutex& mutex);
    ~TcpServer();

    u16 port() const { return m_port; }

private:
    void run(const std::stop_token& stop);
    void waitForInput() const;
    void serveLinks();
    void acceptLink();

    Listener& m_listener;
    std::mutex& m_mutex;
    int m_socket;
    u16 m_port = 0;
    std::list<Link> m_links;
    std::jthread m_thread;
};

} // namespace sandbox

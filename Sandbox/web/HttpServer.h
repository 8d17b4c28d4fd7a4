#pragma once

#include "Sandbox/web/Http.h"

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace sandbox {

/// Serves HTTP on a free loopback port, on threads of its own.
class HttpServer {
public:
    using Responder = std::function<HttpReply(const HttpRequest&)>;

    explicit HttpServer(Responder responder);
    ~HttpServer();

    /// "http://127.0.0.1:<port>/"
    const std::string& address() const { return m_address; }

private:
    std::unique_ptr<httplib::Server> m_server;
    std::string m_address;
    std::jthread m_thread;
};

} // namespace sandbox

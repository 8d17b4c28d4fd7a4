#include "Tests/Engine/services/LoopbackServer.h"

#include <fmt/core.h>

LoopbackServer::LoopbackServer()
{
    // The default options allow a shared port, and tests that run side by side could be given the same one.
    m_server.set_socket_options([](socket_t) {});
    m_port = m_server.bind_to_any_port("127.0.0.1");

    m_server.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(8, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("half", 4);
            return false;
        });
    });
    m_server.Get("/stall", [this](const httplib::Request&, httplib::Response&) {
        m_stalled.set_value();
        m_closing.get_future().wait();
    });
    m_thread = std::jthread([this] { m_server.listen_after_bind(); });
    // Stopping a server that has not begun to run has no effect.
    while (!m_server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    m_closing.set_value();
    m_server.stop();
}

std::string LoopbackServer::url(const std::string& path) const
{
    return fmt::format("http://127.0.0.1:{}{}", m_port, path);
}

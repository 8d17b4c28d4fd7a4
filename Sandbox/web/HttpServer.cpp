#include "Sandbox/web/HttpServer.h"

#include "Sandbox/net/Errors.h"

#include <httplib.h>

namespace sandbox {
namespace {

constexpr auto kHost = "127.0.0.1";
constexpr auto kContentType = "application/octet-stream";
constexpr std::size_t kWorkers = 2;

void fillResponse(httplib::Response& response, const HttpReply& reply)
{
    response.status = reply.status;
    if (!reply.cut)
        return response.set_content(reply.body, kContentType);
    response.set_content_provider(reply.body.size(), kContentType,
                                  [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

} // namespace

HttpServer::HttpServer(Responder responder) : m_server(std::make_unique<httplib::Server>())
{
    const auto serve = [responder = std::move(responder)](const httplib::Request& in, httplib::Response& out) {
        fillResponse(out, responder({in.method, in.target, in.body, in.path, {in.params.begin(), in.params.end()}}));
    };
    m_server->Get(".*", serve).Post(".*", serve);
    m_server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
    m_server->set_tcp_nodelay(true);
    // A kept connection would hold a worker, and with it the shutdown.
    m_server->set_keep_alive_max_count(1);
    // The default options allow a shared port, and sandboxes that run side by side could be given the same one.
    m_server->set_socket_options([](socket_t) {});

    const int port = m_server->bind_to_any_port(kHost);
    if (port < 0) {
        fail("the web server cannot listen");
        return;
    }
    m_address = fmt::format("http://{}:{}/", kHost, port);
    m_thread = std::jthread([this] { m_server->listen_after_bind(); });
    // A server that is not running yet would miss being stopped.
    while (!m_server->is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer()
{
    m_server->stop();
}

} // namespace sandbox

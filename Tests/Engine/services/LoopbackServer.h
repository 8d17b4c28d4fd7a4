#pragma once

#include <httplib.h>

#include <future>
#include <string>
#include <thread>

/// A real HTTP server on a free loopback port. Besides what a test adds, it serves "/cut", which breaks off halfway
/// through its body, and "/stall", which does not answer while the server lives.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    httplib::Server* operator->() { return &m_server; }
    std::string url(const std::string& path) const;
    /// Returns once a request for "/stall" has arrived.
    void awaitStall() { m_stalled.get_future().wait(); }

    /// An address on which nothing listens.
    static constexpr const char* kDeadUrl = "http://127.0.0.1:1/";

private:
    httplib::Server m_server;
    int m_port = 0;
    std::promise<void> m_stalled;
    std::promise<void> m_closing;
    std::jthread m_thread;
};

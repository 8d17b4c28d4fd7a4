#pragma once

#include "Sandbox/net/Message.h"

#include <optional>

namespace sandbox {

/// How far one connection has got, in bytes of whole frames.
struct Traffic {
    bool open = false;
    u64 received = 0;
    u64 sent = 0;
};

/// One accepted connection, cut into frames. It owns its socket.
class Link {
public:
    explicit Link(int socket);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    int socket() const { return m_socket; }
    const Traffic& traffic() const { return m_traffic; }

    /// Takes in the bytes that have arrived, without waiting for any.
    void receive();
    /// The next message that has arrived whole.
    std::optional<Message> nextMessage();
    void send(const Message& message);
    void close();

private:
    int m_socket;
    Bytes m_input;
    Traffic m_traffic{.open = true};
};

} // namespace sandbox

#pragma once

#include "Sandbox/Sandbox.h"

namespace sandbox {

/// A bare client of the game protocol.
class WireClient {
public:
    explicit WireClient(Sandbox& server);
    ~WireClient();
    WireClient(const WireClient&) = delete;
    WireClient& operator=(const WireClient&) = delete;

    void write(const Bytes& bytes) const;
    /// The next message; none when the link has closed.
    std::optional<Message> read() const;

    /// Sends a request and returns every message that has come by the time it is handled.
    template <class... Fields>
    std::vector<Message> ask(MessageId id, const Fields&... fields)
    {
        const auto payload = Writer().put(fields...);
        write(encode(static_cast<u16>(payload.bytes().size() + 5), u8{0}, id, payload));
        return drain();
    }
    std::vector<Message> drain() const;

    /// Logs in with a ticket that is planted in the account.
    std::vector<Message> logIn(const std::string& account = "ann", u16 serverId = 1);

private:
    Sandbox& m_server;
    int m_socket;
};

} // namespace sandbox

#pragma once

#include "Game/core/Types.h"

using Bytes = std::vector<u8>;

/// A frame as the server would write it.
Bytes frame(MessageId id, const Bytes& payload = {});
Bytes operator+(Bytes first, const Bytes& second);

/// The far end of the client's socket, worked by hand. Its calls block, for ten seconds at most.
class LoopbackPeer {
public:
    /// Takes a free port, on which connections are refused until `listen`.
    LoopbackPeer();
    ~LoopbackPeer();

    int port() const { return m_port; }
    void listen(int backlog = 128);

    /// Takes the next connection in place of the present one.
    bool accept();
    void hangUp();

    /// False once the client has gone.
    bool write(const Bytes& bytes);
    /// Fewer than `count` when the client has closed.
    Bytes read(std::size_t count);

private:
    int m_listener;
    int m_link = -1;
    int m_port = 0;
};

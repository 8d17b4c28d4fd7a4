#pragma once

#include "Game/core/Types.h"

#include <memory>

/// One TCP link, from the attempt to connect until its end, with a sender and a receiver thread of its own.
/// The threads share nothing with any other link, so a link can be dropped at any moment without waiting for them.
class Connection {
public:
    enum class Status {
        Connecting,
        Open,
        Failed, ///< It never opened.
        Lost,   ///< It was open, and closed or broke.
    };

    using Frame = std::vector<u8>;

    /// The whole frames received since the last look, and the status after the last of them.
    struct News {
        std::vector<Frame> frames;
        Status status;
    };

    /// How far the link has come, at one moment.
    struct Progress {
        Status status;
        u64 bytesQueued;
        u64 bytesReceived;
        std::size_t framesWaiting;
    };

    /// Starts connecting.
    Connection(std::string host, int port);
    /// Ends the link; what is not yet written is dropped.
    ~Connection();

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void send(Frame frame);
    News takeNews();
    Progress progress() const;

private:
    class Shared;
    std::shared_ptr<Shared> m_shared;
};

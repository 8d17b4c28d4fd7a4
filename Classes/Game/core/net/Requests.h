#pragma once

#include "Game/core/net/QOR_SocketRequest.h"

/// Sends a request that was built field by field. It is dropped while a reconnect runs.
void sendRequest(QOR_SocketRequest request);
/// For the messages that make up a reconnect, which must get through while it runs.
void sendForcedRequest(QOR_SocketRequest request);

/// Each field goes out in the width of its type: `sendRequest(mail::msg::Claim, u8(kind), mail.uid())`.
template <class... Fields>
void sendRequest(MessageId id, const Fields&... fields)
{
    QOR_SocketRequest request(id);
    request.getBuffer().writeFields(fields...);
    sendRequest(std::move(request));
}

template <class... Fields>
void sendForcedRequest(MessageId id, const Fields&... fields)
{
    QOR_SocketRequest request(id);
    request.getBuffer().writeFields(fields...);
    sendForcedRequest(std::move(request));
}

/// The server's clock in seconds since the epoch; 0 until the first heartbeat reply.
u32 serverTime();

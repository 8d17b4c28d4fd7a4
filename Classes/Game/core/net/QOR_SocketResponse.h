#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

class QOR_MsgDeliver;

/// One registration: a receiver and a message id that it wants.
struct SocketCallback {
    MessageId id = 0;
    QOR_MsgDeliver* owner = nullptr;
};

/// One receiver's copy of a received message, waiting for its frame. The buffer stands at the payload.
struct QOR_SocketResponse {
    SocketCallback callback;
    QOR_MsgBuffer buffer;
};

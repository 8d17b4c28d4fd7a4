#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

/// One outgoing message: its header, then whatever is written to its buffer.
class QOR_SocketRequest {
public:
    explicit QOR_SocketRequest(MessageId id) : m_id(id)
    {
        constexpr u8 kFlag = 0;
        m_buffer.writeBegin();
        m_buffer.writeFields(kFlag, id);
    }

    MessageId getId() const { return m_id; }
    QOR_MsgBuffer& getBuffer() { return m_buffer; }

    /// The frame as it goes on the wire.
    const std::vector<u8>& finish()
    {
        m_buffer.writeEnd();
        return m_buffer.bytes();
    }

private:
    MessageId m_id;
    QOR_MsgBuffer m_buffer;
};

#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

/// A record behind its 16-bit "present" flag, or null.
template <class Record>
RefPtr<Record> readOptional(QOR_MsgBuffer& buffer)
{
    return buffer.next<u16>() != 0 ? buffer.next<RefPtr<Record>>() : nullptr;
}

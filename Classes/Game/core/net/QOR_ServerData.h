#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

#include <iosfwd>

/// Base of every record that is read from a message.
class QOR_ServerData : public engine::Ref {
public:
    virtual void readMsgBuffer(QOR_MsgBuffer& buffer) = 0;
    /// A readable dump, for the log.
    virtual void print(std::ostream&) const {}
};

#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"

/// A reply of the expedition that says no more than how its request went.
class CrusadeResult {
public:
    /// True for success.
    bool readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        m_result = kMissing;
        buffer.readFields(m_result);
        return succeeded();
    }

    u8 getResult() const { return m_result; }
    bool succeeded() const { return m_result == 0; }

private:
    static constexpr u8 kMissing = 0xff;

    u8 m_result = kMissing;
};

using QOR_CrusadeResetProtocol = CrusadeResult;
using QOR_CrusadeBornProtocol = CrusadeResult;
using QOR_CrusadeOpenProtocol = CrusadeResult;
using QOR_CrusadeSetSkipProtocol = CrusadeResult;
using QOR_CrusadeSkipBattleProtocol = CrusadeResult;
using QOR_CrusadeGetSkipProtocol = CrusadeResult;

/*
 * Carries one milestone's id and its claim state, both filled from a server message.
 */
#pragma once

#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/net/QOR_ServerData.h"

/// Whether the player has taken a milestone's reward.
class QOR_UnlockPreviewServerData : public QOR_ServerData {
public:
    enum class State : u8 { NotTaken = 0, Taken = 1 };

    // The id comes before the state in the message, so this order must stay.
    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_id, m_state); }

    u8 getId() const { return m_id; }
    State getState() const { return m_state; }
    void setState(State state) { m_state = state; }

private:
    u8 m_id = 0;
    State m_state = State::NotTaken;
};

#pragma once

#include "Game/core/Types.h"

#include <string>

class QOR_MsgBuffer;

/// A window that lists tournament records and replays one round of them. It passes the replay reply, which it
/// registers, to `recv_race_replay`.
class QOR_RaceRecordDelegate {
public:
    virtual ~QOR_RaceRecordDelegate() = default;

    /// Asks for the battle of one round; the names label the replay, the attacker's at the bottom.
    virtual void onRecrodRequest(u64 recordUid, const std::string& atkName, const std::string& defName);
    virtual void recv_race_replay(QOR_MsgBuffer& buffer);

private:
    u64 m_recordUid = 0;
    std::string m_atkName;
    std::string m_defName;
};

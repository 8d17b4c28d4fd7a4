#pragma once

#include "Game/core/net/QOR_ServerData.h"

#include <string>

/// The report of a fight against another player.
class QOR_HistData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    u64 getHistUID() const { return m_uid; }
    u8 getHistType() const { return m_type; }
    /// The other player.
    const std::string& getRoleName() const { return m_name; }
    u32 getRoleID() const { return m_roleId; }
    u32 getTime() const { return m_time; }
    /// Only the sentence's wording gives these two a meaning.
    u16 getArg0() const { return m_arg0; }
    u32 getArg1() const { return m_arg1; }

    /// In whole days. A report from the future is one of today.
    std::string ageText(u32 now) const;
    /// Rich-text markup; empty when the table has no wording for the type.
    std::string sentence() const;

private:
    u64 m_uid = 0;
    u8 m_type = 0;
    std::string m_name;
    u32 m_roleId = 0;
    u32 m_time = 0;
    u16 m_arg0 = 0;
    u32 m_arg1 = 0;
};

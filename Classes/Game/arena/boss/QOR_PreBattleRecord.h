#pragma once

#include "Game/arena/boss/QOR_PlayerBattleInfo.h"

/// The summary of the previous boss battle.
class QOR_PreBattleRecord : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;
    void clear();

    u16 getRank() const { return m_rank; }
    void setRank(u16 rank) { m_rank = rank; }
    u16 getSeconds() const { return m_seconds; }
    void setSeconds(u16 seconds) { m_seconds = seconds; }
    /// Only its lower 16 bits travel.
    u64 getMaxHp() const { return m_maxHp; }
    /// In the order received, each of rank 0.
    const RefList<QOR_PlayerBattleInfo>& getEntries() const { return m_entries; }
    const std::vector<std::string>& getStrings() const { return m_strings; }

private:
    u16 m_rank = 0;
    u16 m_seconds = 0;
    u64 m_maxHp = 0;
    RefList<QOR_PlayerBattleInfo> m_entries;
    std::vector<std::string> m_strings;
};

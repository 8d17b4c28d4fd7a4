/*
 * Holds a name and the amount contributed, either decoded from a server message or built directly
 * from the two values.
 */
#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// One contribution to the hall.
class QOR_FamilyConLog : public QOR_ServerData {
public:
    QOR_FamilyConLog() = default;
    // QOR_FamilyHallInfo::addSelfLog uses this to make its own entry from the values of another.
    QOR_FamilyConLog(std::string name, u32 added) : m_name(std::move(name)), m_addCon(added) {}

    void readMsgBuffer(QOR_MsgBuffer& buffer) override { buffer.readFields(m_name, m_addCon); }

    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    u32 getAddCon() const { return m_addCon; }
    void setAddCon(u32 added) { m_addCon = added; }

private:
    std::string m_name;
    u32 m_addCon = 0;
};

#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// One way to contribute to the hall.
class QOR_FamilyConCost : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override
    {
        buffer.readFields(m_index, m_costType, m_costNum, m_addCon, m_addSelfCon);
    }

    u8 getIndex() const { return m_index; }
    u8 getCostType() const { return m_costType; }
    u32 getCostNum() const { return m_costNum; }
    /// What the family gains.
    u32 getAddCon() const { return m_addCon; }
    /// What the player gains.
    u32 getAddSelfCon() const { return m_addSelfCon; }
    /// No message fills it: the windows take the picture from the configuration.
    const std::string& getIcon() const { return m_icon; }

private:
    u8 m_index = 0;
    u8 m_costType = 0;
    u32 m_costNum = 0;
    u32 m_addCon = 0;
    u32 m_addSelfCon = 0;
    std::string m_icon;
};

#pragma once

#include "Game/core/config/QOR_ClientData.h"
#include "Game/core/role/RoleIds.h"

/// How often a restore item may be used in a day, and how often it still can be.
class QOR_ItemUseData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("type", m_type);
        node.read("times", m_maxTimes);
        node.read("id", m_templateId);
        m_leftTimes = m_maxTimes;
        return true;
    }

    /// What the item restores.
    role::Purchase getType() const { return m_type; }
    u16 getTypeID() const { return m_templateId; }
    u16 getMaxTimes() const { return m_maxTimes; }
    u16 getLeftTimes() const { return m_leftTimes; }
    void setLeftTimes(u16 times) { m_leftTimes = times; }

private:
    role::Purchase m_type{};
    u16 m_templateId = 0;
    u16 m_maxTimes = 0;
    u16 m_leftTimes = 0;
};

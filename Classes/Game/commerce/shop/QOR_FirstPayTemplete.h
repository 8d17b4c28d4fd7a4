/*
 * Takes an id, a number and a reward type from one XML node and hands them out through plain
 * accessors.
 */
#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// One reward of the first payment.
class QOR_FirstPayTemplete : public QOR_ClientData {
public:
    // Accepts the row whatever the three reads found, since the result does not depend on them.
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("id", m_id);
        node.read("num", m_num);
        node.read("rewardtype", m_type);
        return true;
    }

    u32 getID() const { return m_id; }
    void setID(u32 id) { m_id = id; }
    i32 getNum() const { return m_num; }
    void setNum(i32 num) { m_num = num; }
    i32 getType() const { return m_type; }
    void setType(i32 type) { m_type = type; }

private:
    u32 m_id = 0;
    i32 m_num = 0;
    i32 m_type = 0;
};

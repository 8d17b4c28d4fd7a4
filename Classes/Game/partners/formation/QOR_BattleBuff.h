/*
 * Reads one row of the fight-power table, a power and the amount that goes with it; both are 0
 * until the row is read.
 */
#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// The bonus that goes with a fight power.
class QOR_BattleBuff : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("fightpower", m_power);
        node.read("toadd", m_add);
        return true;
    }

    u32 getPower() const { return m_power; }
    u32 getAdd() const { return m_add; }

private:
    u32 m_power = 0;
    u32 m_add = 0;
};

#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// The gold price of the purchase that follows so many earlier ones of the day.
class QOR_BuyTimesData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("times", m_times);
        node.read("gold", m_gold);
        return true;
    }

    u16 getTimes() const { return m_times; }
    u16 getGold() const { return m_gold; }

private:
    u16 m_times = 0;
    u16 m_gold = 0;
};

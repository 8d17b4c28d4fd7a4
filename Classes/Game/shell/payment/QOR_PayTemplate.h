#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// A package of gold that is sold for real money.
class QOR_PayTemplate : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("id", m_id);
        node.read("icon", m_iconName);
        node.read("gold", m_gold);
        node.read("bonus", m_bonus);
        node.read("price", m_price);
        return true;
    }

    int getID() const { return m_id; }
    int getGold() const { return m_gold; }
    int getBonus() const { return m_bonus; }
    int getPrice() const { return m_price; }
    /// The pay list has no such column.
    int getExtreward() const { return 0; }
    const std::string& getIconName() const { return m_iconName; }

private:
    int m_id = 0;
    int m_gold = 0;
    int m_bonus = 0;
    int m_price = 0;
    std::string m_iconName;
};

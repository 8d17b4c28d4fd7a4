#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// The reward that a new player is shown for a coming sign-in day: its picture, the picture of its name and marks
/// of its kind and quality.
class QOR_SignTomorrowReward : public QOR_ClientData {
public:
    enum class Kind { Partner = 1, Weapon = 2 };

    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("day", m_day);
        node.read("type", m_type);
        node.read("level", m_level);
        node.read("itemRes", m_itemRes);
        node.read("itemNameRes", m_itemNameRes);
        return true;
    }

    int getDay() const { return m_day; }
    void setDay(int day) { m_day = day; }
    int getType() const { return m_type; }
    void setType(int type) { m_type = type; }
    const std::string& getItemRes() const { return m_itemRes; }
    void setItemRes(std::string res) { m_itemRes = std::move(res); }
    const std::string& getItemNameRes() const { return m_itemNameRes; }
    void setItemNameRes(std::string res) { m_itemNameRes = std::move(res); }
    /// 4 and 5 have a mark of their own.
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }

private:
    int m_day = 0;
    int m_type = 0;
    int m_level = 0;
    std::string m_itemRes;
    std::string m_itemNameRes;
};

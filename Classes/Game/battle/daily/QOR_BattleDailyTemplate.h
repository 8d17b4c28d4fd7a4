/*
 * Reads one XML row of the client's table into plain fields and hands them out unchanged. The
 * dungeon id is the key that joins a row to a level offered by the server.
 */
#pragma once

#include "Game/core/config/QOR_ClientData.h"
#include "Game/core/config/QOR_XmlNode.h"

/// How one level of the daily battle looks.
class QOR_BattleDailyTemplate : public QOR_ClientData {
public:
    // The answer is true for every row, so none is rejected for its content.
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("ID", m_dungeonId);
        node.read("Name", m_name);
        node.read("battlebg", m_background);
        node.read("icon", m_icon);
        m_suggestedPower = node.get<i32>("suggest_power");
        return true;
    }

    u32 getDungeonID() const { return m_dungeonId; }
    const std::string& getName() const { return m_name; }
    const std::string& getBattleBG() const { return m_background; }
    const std::string& getIcon() const { return m_icon; }
    i64 getSuggestPower() const { return m_suggestedPower; }

private:
    u32 m_dungeonId = 0;
    std::string m_name;
    std::string m_background;
    std::string m_icon;
    i64 m_suggestedPower = 0;
};

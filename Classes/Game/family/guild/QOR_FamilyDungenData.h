/*
 * Reads a boss stage's id, name, boss id and battle background from a configuration node.
 * QOR_FamilyChapterData creates these objects from its dungen children, holds them in its list and
 * searches them by id.
 */
#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// One boss stage of the guild dungeon.
class QOR_FamilyDungenData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("id", m_id);
        node.read("name", m_name);
        node.read("bossID", m_bossId);
        node.read("battlebg", m_battleBg);
        return true;
    }

    int getID() const { return m_id; }
    int getBOSSID() const { return m_bossId; }
    const std::string& getName() const { return m_name; }
    const std::string& getBattleBg() const { return m_battleBg; }

private:
    int m_id = 0;
    std::string m_name;
    int m_bossId = 0;
    std::string m_battleBg;
};

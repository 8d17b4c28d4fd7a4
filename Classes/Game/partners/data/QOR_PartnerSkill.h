/*
 * Holds one skill row: readXmlNode fills the id and the three texts, and the text getters return
 * references into the row, so a caller must keep the row alive while it uses them.
 */
#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// A skill as the card windows describe it.
class QOR_PartnerSkill : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("skillID", m_id);
        node.read("skillName", m_name);
        node.read("skillIcon", m_icon);
        node.read("skillDescription", m_description);
        return true;
    }

    u16 getID() const { return m_id; }
    const std::string& getName() const { return m_name; }
    const std::string& getIcon() const { return m_icon; }
    const std::string& getDescription() const { return m_description; }

private:
    u16 m_id = 0;
    std::string m_name;
    std::string m_icon;
    std::string m_description;
};

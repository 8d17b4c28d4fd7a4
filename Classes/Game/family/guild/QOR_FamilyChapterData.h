/*
 * Reads a chapter and its nested stages from the configuration, and finds a stage by id.
 * QOR_FamilyConfigure asks one chapter after another when it has a stage id but no chapter.
 */
#pragma once

#include "Game/family/guild/QOR_FamilyDungenData.h"

/// A chapter of the guild dungeon and its stages.
class QOR_FamilyChapterData : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override
    {
        node.read("id", m_id);
        node.read("name", m_name);
        node.read("limit", m_limit);
        node.read("pic", m_pic);
        // Assigns the list instead of appending, so a second read replaces the stages.
        m_stages = node.readNodesByName<QOR_FamilyDungenData>("dungen");
        return true;
    }

    int getID() const { return m_id; }
    int getLimit() const { return m_limit; }
    const std::string& getName() const { return m_name; }
    const std::string& getPic() const { return m_pic; }
    const RefList<QOR_FamilyDungenData>& getStages() const { return m_stages; }
    /// Null when the chapter has none.
    QOR_FamilyDungenData* getDungenDataByID(u16 id) const
    {
        // The first match in list order wins. The id is a u16, so a stage configured above 65535
        // is out of reach.
        for (const auto& stage : m_stages) {
            if (stage->getID() == id)
                return stage.get();
        }
        return nullptr;
    }

private:
    int m_id = 0;
    std::string m_name;
    int m_limit = 0;
    std::string m_pic;
    RefList<QOR_FamilyDungenData> m_stages;
};

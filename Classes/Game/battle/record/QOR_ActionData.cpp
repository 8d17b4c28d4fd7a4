/*
 * Fills two tables from XML and looks things up in them: battle actions by id, and the pause
 * between one action type and the next. Until load() has run, the lookups find nothing and return
 * null and 0.
 */
#include "Game/battle/record/QOR_ActionData.h"

#include "Game/core/config/QOR_XmlFile.h"

bool QOR_ActionData::load()
{
    loadAction("config/battle_action.xml");
    loadActionTime("config/actiontime.xml");
    return true;
}

bool QOR_ActionData::loadAction(std::string_view path)
{
    const auto file = QOR_XmlFile::create(path);
    if (file.getChilden().empty())
        return false;
    // Cleared only once the new file has proved to have content, so a failed load keeps the old
    // table.
    destroy();
    // When an id occurs twice, emplace keeps the first action.
    for (const auto& action : file.readNodesByName<QOR_SkillAction>("actions|action"))
        m_actions.emplace(action->getActionID(), action);
    return true;
}

bool QOR_ActionData::loadActionTime(std::string_view path)
{
    const auto rows = QOR_XmlFile::create(path).select("actiontimes|actiontime");
    for (const QOR_XmlNode& row : rows) {
        const auto type = u8(row.get<int>("actionType1"));
        const auto followingType = u8(row.get<int>("actionType2"));
        // The types index a 20 by 20 table, so a row with a type of 20 or more is skipped.
        if (type < kTypeCount && followingType < kTypeCount)
            row.read("time", m_pauses[type][followingType]);
    }
    return !rows.empty();
}

const QOR_SkillAction* QOR_ActionData::getActionByID(u8 id) const
{
    const auto found = m_actions.find(id);
    return found != m_actions.end() ? found->second.get() : nullptr;
}

float QOR_ActionData::getActionDelayTimeByType(u8 type, u8 followingType) const
{
    return type < kTypeCount && followingType < kTypeCount ? m_pauses[type][followingType] : 0;
}

/*
 * Loads the skill rows into a map by id, where the first of two rows with one id stays.
 */
#include "Game/partners/data/QOR_PartnerSkillData.h"

#include "Game/core/config/QOR_XmlFile.h"

bool QOR_PartnerSkillData::load()
{
    const auto skills = readRows<QOR_PartnerSkill>("config/skill.xml", "skills|skill");
    if (skills.empty())
        return false;
    // Cleared only once rows are there, so a failed load keeps the old skills.
    destroy();
    for (const auto& skill : skills)
        m_skills.try_emplace(skill->getID(), skill);
    return true;
}

QOR_PartnerSkill* QOR_PartnerSkillData::getSkillByID(u16 id) const
{
    const auto found = m_skills.find(id);
    return found == m_skills.end() ? nullptr : found->second.get();
}

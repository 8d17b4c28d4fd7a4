/*
 * Rebuilds the rows from the template's skills, skipping empty slots, and passes each skill's
 * index on because the unit finds its condition by it.
 */
#include "Game/partners/detail/QOR_CardNodeEvolutionSkills.h"

#include "Game/partners/data/QOR_PartnerTemplate.h"
#include "Game/partners/detail/QOR_CardNodeEvolutionSkillUnit.h"

void QOR_CardNodeEvolutionSkills::setTemplate(const QOR_PartnerTemplate* kind, u8 rank)
{
    if (kind) {
        reset();
        for (u8 index = QOR_CardNodeEvolutionSkillUnit::kFirstIndex; index < kind->kSkillSlots; ++index) {
            const QOR_PartnerSkill* skill = kind->getSkillByIndex(index);
            if (auto* unit = skill ? m_pNodeContainer->emplaceChild<QOR_CardNodeEvolutionSkillUnit>() : nullptr)
                unit->setEvolutionSkillData(*skill, rank, index);
        }
    }
    // Runs for a null template too, fitting the frame to whatever rows it holds.
    sort();
}

/*
 * Writes the name and description of the template's first two skills into paired labels, where one
 * index picks both the skill and its labels.
 */
#include "Game/partners/detail/QOR_CardNodeTenlentSkill.h"

#include "Game/partners/data/QOR_PartnerSkill.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"

QOR_CardNodeTenlentSkill::QOR_CardNodeTenlentSkill() : QOR_ResWindow("res/card_node_enhance_skill.ccbi")
{
    bindSize();
    bindMembers("m_pLabelName{}", m_names);
    bindMembers("m_pLabelDescription{}", m_descriptions);
}

void QOR_CardNodeTenlentSkill::setTemplate(const QOR_PartnerTemplate* kind)
{
    if (!kind)
        return;
    for (u8 index = 0; index < kSkillCount; ++index) {
        // An empty skill slot leaves its two labels as they were, as does a null template.
        if (const QOR_PartnerSkill* skill = kind->getSkillByIndex(index)) {
            m_names[index]->setText(skill->getName());
            m_descriptions[index]->setText(skill->getDescription());
        }
    }
}

/*
 * Shows one skill with its unlock condition, and colours the three labels once the given rank
 * meets it. The table below, read by skill index, supplies both the needed rank and its caption.
 */
#include "Game/partners/detail/QOR_CardNodeEvolutionSkillUnit.h"

#include "Game/partners/data/QOR_PartnerSkill.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"
#include "Game/partners/detail/CardIds.h"

namespace {

// Text 0 stands for no caption. Together with rank 0, as in the first two entries, it means a
// skill without a condition.
struct Condition {
    u8 rank = 0;
    TextId text = 0;
};

/// By skill index.
constexpr std::array<Condition, QOR_PartnerTemplate::kSkillSlots> kConditions{{
    {},
    {},
    {2, partnerdetail::text::FromRank2},
    {5, partnerdetail::text::FromRank5},
    {10, partnerdetail::text::FromRank10},
    {15, partnerdetail::text::FromRank15},
    {20, partnerdetail::text::FromRank20},
    {25, partnerdetail::text::FromRank25},
    {30, partnerdetail::text::FromRank30},
    {35, partnerdetail::text::FromRank35},
    {40, partnerdetail::text::FromRank40},
}};

constexpr Color kActiveColor{255, 255, 0};

} // namespace

QOR_CardNodeEvolutionSkillUnit::QOR_CardNodeEvolutionSkillUnit()
    : QOR_ResWindow("res/card_node_evolutionskill_unit.ccbi")
{
    bindSize();
    QOR_BIND(m_pLabelName, m_pLabelDescription1, m_pLabelCondition);
}

void QOR_CardNodeEvolutionSkillUnit::setEvolutionSkillData(const QOR_PartnerSkill& skill, u8 rank, u8 index)
{
    // A rank or index out of range leaves the labels as they were.
    if (rank > partner::kMaxRank || index >= kConditions.size())
        return;
    const Condition condition = kConditions[index];
    m_pLabelName->setText(skill.getName());
    m_pLabelCondition->setText(condition.text != 0 ? getMsg(condition.text) : "");
    m_pLabelDescription1->setText(skill.getDescription());
    // Index 3 needs rank 5, so rank 4 leaves it plain and rank 5 lights it. Nothing here restores
    // the old colour, so showing a lower rank takes a new unit.
    if (rank >= condition.rank)
        activate();
}

void QOR_CardNodeEvolutionSkillUnit::activate()
{
    for (const auto& label : {m_pLabelName, m_pLabelDescription1, m_pLabelCondition})
        label->setTextColor(kActiveColor);
}

#pragma once

#include "Game/core/window/QOR_ResWindow.h"

class QOR_PartnerSkill;

/// One evolution skill with the rank that it needs; yellow once the partner has that rank.
class QOR_CardNodeEvolutionSkillUnit : public QOR_ResWindow {
public:
    /// A template's skills from this index on come with evolving.
    static constexpr u8 kFirstIndex = 2;

    QOR_CardNodeEvolutionSkillUnit();

    void setEvolutionSkillData(const QOR_PartnerSkill& skill, u8 rank, u8 index);
    void activate();

private:
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pLabelDescription1;
    RefPtr<Label> m_pLabelCondition;
};

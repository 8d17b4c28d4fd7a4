#pragma once

#include "Game/core/window/QOR_ResWindow.h"

class QOR_PartnerTemplate;

/// The card window's section on the two skills that a partner is born with.
class QOR_CardNodeTenlentSkill : public QOR_ResWindow {
public:
    QOR_CardNodeTenlentSkill();

    void setTemplate(const QOR_PartnerTemplate* kind);

private:
    static constexpr u8 kSkillCount = 2;

    std::array<RefPtr<Label>, kSkillCount> m_names;
    std::array<RefPtr<Label>, kSkillCount> m_descriptions;
};

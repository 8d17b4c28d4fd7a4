#pragma once

#include "Game/core/window/QOR_ResWindow.h"

class QOR_PartnerTemplate;

/// A partner at one level and rank, with the skill that this rank brings: the evolve window's before and after.
/// It is centred on its origin.
class QOR_CardLayerRoleUnit : public QOR_ResWindow {
public:
    QOR_CardLayerRoleUnit();
    ~QOR_CardLayerRoleUnit() override;

    void setPartnerTemplate(u32 templateId, u16 level, u16 rank);
    /// Added to the attack and HP that level and rank give.
    void setBonusAttribute(int attack, int hp);
    void enableLabelGreen();

    void onResetWnd() override;

private:
    std::string newSkillDescription() const;

    RefPtr<QOR_PartnerTemplate> m_template;
    u16 m_level = 1;
    u16 m_rank = 1;
    int m_attackBonus = 0;
    int m_hpBonus = 0;

    RefPtr<Sprite> m_pSpriteRoleIcon;
    RefPtr<Label> m_pLabelLifeValue;
    RefPtr<Label> m_pLabelAttackValue;
    RefPtr<Label> m_pLabelLv;
    RefPtr<Label> m_pLabelName;
    RefPtr<Label> m_pSkillDesc;
};

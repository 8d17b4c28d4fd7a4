/*
 * Shows what a partner template amounts to at a given level and rank: card, name, attack, HP and
 * the skill that comes with the rank. The setters store their values and call onResetWnd, which
 * works everything out again, so they can be called in either order. Until a template is found,
 * the labels keep what they had.
 */
#include "Game/partners/evolve/QOR_CardLayerRoleUnit.h"

#include "Game/core/helper/Sprites.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/text/LevelTexts.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/partners/data/QOR_PartnerSkill.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"

namespace {

constexpr int kRanksPerSkill = 5;
constexpr int kSkillIndexOffset = 2;
constexpr u8 kLeastStarWithSkills = 3;
constexpr Color kGainColor{0, 255, 0};

} // namespace

QOR_CardLayerRoleUnit::QOR_CardLayerRoleUnit() : QOR_ResWindow("res/card_main_grow_unit.ccbi")
{
    QOR_BIND(m_pSpriteRoleIcon, m_pLabelLifeValue, m_pLabelAttackValue, m_pLabelLv, m_pLabelName, m_pSkillDesc);
}

QOR_CardLayerRoleUnit::~QOR_CardLayerRoleUnit() = default;

void QOR_CardLayerRoleUnit::setPartnerTemplate(u32 templateId, u16 level, u16 rank)
{
    m_template = findPartnerTemplate(templateId);
    m_level = level;
    m_rank = rank;
    onResetWnd();
}

// The bonus stays in force when another template, level or rank is set later. An attack of 120
// with a bonus of 15 shows 135.
void QOR_CardLayerRoleUnit::setBonusAttribute(int attack, int hp)
{
    m_attackBonus = attack;
    m_hpBonus = hp;
    onResetWnd();
}

// One call is enough, because onResetWnd changes the text of these two labels but not their
// colour.
void QOR_CardLayerRoleUnit::enableLabelGreen()
{
    m_pLabelAttackValue->setTextColor(kGainColor);
    m_pLabelLifeValue->setTextColor(kGainColor);
}

void QOR_CardLayerRoleUnit::onResetWnd()
{
    if (!m_template)
        return;
    const i64 attack = QOR_PartnerDataCenter::calPartnerAttack(int(m_template->getAttack()), m_level, m_rank);
    const i64 hp = QOR_PartnerDataCenter::calPartnerHP(int(m_template->getMaxHp()), m_level, m_rank);
    m_pLabelAttackValue->setText(std::to_string(attack + m_attackBonus));
    m_pLabelLifeValue->setText(std::to_string(hp + m_hpBonus));
    m_pLabelLv->setText(levelCaption(m_level));
    m_pLabelName->setText(QOR_PartnerData::getName(m_template, m_rank));
    instance<QOR_IconDecorationData>().setTextColor(m_pLabelName, m_template->getStar());
    NSGameHelper::setSpriteFrame(m_pSpriteRoleIcon, m_template->getPartnerCard(QOR_PartnerData::getShape(m_rank)));
    m_pSkillDesc->setText(newSkillDescription());
}

// Skills come with every fifth rank: rank 5 gives index 5 / 5 + 2 = 3, rank 10 gives 4, and rank 7
// gives no text. Rank 0 is excluded by hand because it too divides by 5. It uses m_template
// unchecked, so onResetWnd tests that first.
std::string QOR_CardLayerRoleUnit::newSkillDescription() const
{
    if (m_rank == 0 || m_rank % kRanksPerSkill != 0 || m_template->getStar() < kLeastStarWithSkills)
        return {};
    const QOR_PartnerSkill* skill = m_template->getSkillByIndex(u8(m_rank / kRanksPerSkill + kSkillIndexOffset));
    return skill ? skill->getDescription() : std::string();
}

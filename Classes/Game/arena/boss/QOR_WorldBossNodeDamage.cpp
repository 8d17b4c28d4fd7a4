/*
 * Shows a name and a damage number for as long as the layout's animation runs, then takes itself
 * off its parent.
 */
#include "Game/arena/boss/QOR_WorldBossNodeDamage.h"

#include "Game/core/helper/Holders.h"
#include "Game/core/helper/NumberFormats.h"

QOR_WorldBossNodeDamage::QOR_WorldBossNodeDamage() : QOR_ResWindow("res/boss_node_damage.ccbi")
{
    QOR_BIND(m_pLabelName, m_pNodeDamage);
}

void QOR_WorldBossNodeDamage::onFinishedInitialize()
{
    animator()->setOnFinished([this] { removeFromParent(); });
}

void QOR_WorldBossNodeDamage::setRoleName(const std::string& name)
{
    m_pLabelName->setText(name);
}

void QOR_WorldBossNodeDamage::setDamage(i64 value)
{
    // The sign is used as given; the main window passes damage as a negative number.
    refill(*m_pNodeDamage, NSGameHelper::createDamageNumber(value, false));
}

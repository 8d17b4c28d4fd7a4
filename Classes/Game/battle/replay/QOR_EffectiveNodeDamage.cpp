#include "Game/battle/replay/QOR_EffectiveNodeDamage.h"

#include "Game/core/helper/NumberFormats.h"

QOR_EffectiveNodeDamage::QOR_EffectiveNodeDamage(i64 value, bool critical)
    : QOR_ResWindow("res/eff_node_damage.ccbi"), m_value(value), m_critical(critical)
{
    QOR_BIND(m_pNodeNormal, m_pNodeCrite);
}

void QOR_EffectiveNodeDamage::onFinishedInitialize()
{
    constexpr float kScale = 1.2f;
    // The row centres itself by its position, which scaling the row itself would leave behind.
    Node* holder = (m_critical ? m_pNodeCrite : m_pNodeNormal)->emplaceChild<Node>();
    holder->setScale(kScale);
    holder->addChild(NSGameHelper::createDamageNumber(m_value, m_critical));
    animator()->setOnFinished([this] { popWindow(); });
    animator()->play("crit");
}

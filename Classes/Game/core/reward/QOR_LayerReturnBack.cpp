/*
 * Puts one of three headings over the returned rewards. setShowType sets all three nodes each
 * time, so a later call replaces the earlier heading.
 */
#include "Game/core/reward/QOR_LayerReturnBack.h"

QOR_LayerReturnBack::QOR_LayerReturnBack() : RewardPopup("res/return_back_layer.ccbi")
{
    QOR_BIND(m_pRoleLable, m_pEquipLable, m_pEquipLable1);
}

void QOR_LayerReturnBack::setShowType(Heading heading)
{
    m_pRoleLable->setVisible(heading == Heading::Evolve);
    m_pEquipLable->setVisible(heading == Heading::Compose);
    m_pEquipLable1->setVisible(heading == Heading::Enhance);
}

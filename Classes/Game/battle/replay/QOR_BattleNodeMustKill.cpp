/*
 * Fills the must-kill banner from a partner's template, shrinks and moves it for a defender, and
 * closes it when its animation ends.
 */
#include "Game/battle/replay/QOR_BattleNodeMustKill.h"

#include "Game/core/helper/Sprites.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"

QOR_BattleNodeMustKill::QOR_BattleNodeMustKill() : QOR_ResWindow("res/battle_layer_mustkill.ccbi")
{
    QOR_BIND(m_pNodeRoot, m_pSpriteCard1, m_pSpritePanel1, m_pSpriteInk, m_pTTFName2);
}

void QOR_BattleNodeMustKill::onFinishedInitialize()
{
    animator()->setOnFinished([this] { popWindow(); });
}

void QOR_BattleNodeMustKill::setTemplate(const QOR_PartnerTemplate& partner, int rank)
{
    // Whole division picks the card: ranks below kRanksPerShape give 1, and kRanksPerShape itself
    // gives 2.
    NSGameHelper::setSpriteFrame(m_pSpriteCard1, partner.getPartnerCard(u8(rank / partner::kRanksPerShape + 1)));
    m_pTTFName2->setText(partner.getMustKillName());
}

void QOR_BattleNodeMustKill::resetPosForEnermy(int position, Vec2 point)
{
    constexpr float kScale = 0.6f;
    constexpr Vec2 kNudge{-60, -110};
    if (position >= 0)
        return;
    m_pSpriteCard1->setVisible(false);
    m_pSpritePanel1->setVisible(false);
    m_pNodeRoot->setScale(kScale);
    const Node& space = *m_pNodeRoot->parent();
    // Measured after the scaling, which can shift the ink. Both points are taken into the parent's
    // space, where position() counts.
    const Vec2 way = space.toLocal(point) - space.toLocal(m_pSpriteInk->worldPosition());
    m_pNodeRoot->setPosition(m_pNodeRoot->position() + way + kNudge);
}

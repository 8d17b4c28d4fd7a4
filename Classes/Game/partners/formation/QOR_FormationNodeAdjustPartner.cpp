/*
 * Draws one partner as a card and can glide it to a point on the screen. Setting a partner redraws
 * the card at once from the partner and its template.
 */
#include "Game/partners/formation/QOR_FormationNodeAdjustPartner.h"

#include "Game/core/helper/NSGameHelper.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/widgets/QOR_NodeStar.h"
#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"

QOR_FormationNodeAdjustPartner::QOR_FormationNodeAdjustPartner() : CenteredWidget("res/card_node_image_1.ccbi")
{
    QOR_BIND(m_pSpriteFrame, m_pSpriteCard, m_pNodeDetail, m_pLabelName, m_pLabelTitle, m_pNodeStar);
}

void QOR_FormationNodeAdjustPartner::onFinishedInitialize()
{
    m_pNodeDetail->setVisible(true);
}

void QOR_FormationNodeAdjustPartner::setData(const RefPtr<QOR_PartnerData>& partner)
{
    m_partner = partner;
    onResetWnd();
}

void QOR_FormationNodeAdjustPartner::onResetWnd()
{
    // Without a partner or its template the card keeps what it showed before.
    const QOR_PartnerTemplate* kind = m_partner ? m_partner->getPartnerTemplate() : nullptr;
    if (!kind)
        return;
    const auto& decorations = instance<QOR_IconDecorationData>();
    m_pLabelName->setText(m_partner->getName());
    decorations.setTextColor(m_pLabelName, kind->getStar());
    NSGameHelper::setNumber(m_pLabelTitle, m_partner->getLevel());
    QOR_NodeStar::showIn(*m_pNodeStar, kind->getStar());
    decorations.setPartnerCardFrame(m_pSpriteFrame, kind->getStar());
    NSGameHelper::setSpriteFrame(m_pSpriteCard, m_partner->getCard());
}

void QOR_FormationNodeAdjustPartner::setWorldPostionWithDuration(Vec2 world, float seconds)
{
    if (!parent())
        return;
    // A move still running would pull the card towards its old target at the same time as the new
    // one.
    stopAllActions();
    // moveTo works in the parent's coordinates, hence the conversion from world space and the need
    // for a parent.
    run(act::moveTo(seconds, parent()->toLocal(world)));
}

/*
 * Draws a partner's card and frame from an owned partner's uid or from a template id, and reports
 * taps with the same key. Both ways end in resetByTemplate, which does the drawing; the uid way
 * adds the partner's rank. The id setters clear each other's value, so at most one is nonzero, and
 * it decides both the redraw and the tap.
 */
#include "Game/partners/card/QOR_NodePartnerCard.h"

#include "Game/core/helper/Sprites.h"
#include "Game/core/icons/QOR_UnityIconDelegate.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"

QOR_NodePartnerCard::QOR_NodePartnerCard() : CenteredWidget("res/card_node_image.ccbi")
{
    bindSize("m_pSize");
    QOR_BIND(m_pSpriteCard, m_pSpriteFrame);
    QOR_TAP(onCardClicked);
}

RefPtr<QOR_NodePartnerCard> QOR_NodePartnerCard::createByUid(u64 uid)
{
    const auto card = create();
    if (card)
        card->setUid(uid);
    return card;
}

RefPtr<QOR_NodePartnerCard> QOR_NodePartnerCard::createByTid(u16 templateId)
{
    const auto card = create();
    if (card)
        card->setTid(templateId);
    return card;
}

void QOR_NodePartnerCard::setUid(u64 uid)
{
    m_uid = uid;
    m_templateId = 0;
    onResetWnd();
}

void QOR_NodePartnerCard::setTid(u16 templateId)
{
    m_uid = 0;
    m_templateId = templateId;
    onResetWnd();
}

void QOR_NodePartnerCard::onResetWnd()
{
    // The partner is looked up again at each reset, so a changed rank shows then. An id that finds
    // nothing leaves the old picture.
    if (m_uid != 0)
        resetByPetData(instance<QOR_PartnerDataCenter>().getPartnerDataByUid(m_uid));
    else if (m_templateId != 0)
        resetByTemplate(findPartnerTemplate(m_templateId));
}

bool QOR_NodePartnerCard::resetByPetData(const QOR_PartnerData* partner)
{
    return partner && resetByTemplate(partner->getPartnerTemplate(), partner->getRank());
}

bool QOR_NodePartnerCard::resetByTemplate(const QOR_PartnerTemplate* partnerTemplate, u16 rank)
{
    if (!partnerTemplate)
        return false;
    // The rank selects the shape and so the picture, while the frame depends on the star grade
    // alone. A card made from a template id uses rank 0.
    NSGameHelper::setSpriteFrame(m_pSpriteCard, partnerTemplate->getPartnerCard(QOR_PartnerData::getShape(rank)));
    instance<QOR_IconDecorationData>().setPartnerCardFrame(m_pSpriteFrame, partnerTemplate->getStar());
    return true;
}

void QOR_NodePartnerCard::onCardClicked()
{
    // Any window may show cards and want their taps; the reward popups do.
    auto* delegate = findAncestor<QOR_UnityIconDelegate>();
    // A card with touch turned off, or with no delegate among its ancestors, ignores the tap.
    if (!m_touchEnabled || !delegate)
        return;
    if (m_uid != 0)
        delegate->onPetIconClickedUid(m_uid, *this);
    else if (m_templateId != 0)
        delegate->onPetIconClickedTid(m_templateId, *this);
}

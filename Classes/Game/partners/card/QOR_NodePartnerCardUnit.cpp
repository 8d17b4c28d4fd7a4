/*
 * Makes an icon unit show its partner as a card: the factories pass an id on as a partner reward,
 * and createPartnerNode supplies the picture.
 */
#include "Game/partners/card/QOR_NodePartnerCardUnit.h"

#include "Game/partners/card/QOR_NodePartnerCard.h"

RefPtr<QOR_NodePartnerCardUnit> QOR_NodePartnerCardUnit::createByUid(u64 uid)
{
    const auto unit = create();
    if (unit)
        unit->setUid(uid, RewardType::Partner);
    return unit;
}

RefPtr<QOR_NodePartnerCardUnit> QOR_NodePartnerCardUnit::createByTid(u32 templateId)
{
    const auto unit = create();
    if (unit)
        unit->setTid(templateId, RewardType::Partner);
    return unit;
}

RefPtr<Node> QOR_NodePartnerCardUnit::createPartnerNode(QOR_PartnerData*, QOR_PartnerTemplate* partnerTemplate,
                                                        u16 rank)
{
    const auto card = QOR_NodePartnerCard::create();
    // Drawing straight from the template leaves the card's own ids at 0, so it reports no taps.
    if (card)
        card->resetByTemplate(partnerTemplate, rank);
    return card;
}

/*
 * Turns each way of naming a partner into the same four members and then redraws. The setters all
 * end in `hold`, which stores everything before it calls `onRefresh`, so a redraw finds the
 * members already in agreement. The uid and id setters go through the virtual setters, so an
 * override there sees those calls too.
 */
#include "Game/partners/card/QOR_PartnerAblity.h"

#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"

void QOR_PartnerAblity::setUid(u64 uid)
{
    setPartnerData(instance<QOR_PartnerDataCenter>().getPartnerDataByUid(uid));
}

void QOR_PartnerAblity::setTid(u32 templateId, u16 level, u16 rank)
{
    setPartnerTemplate(findPartnerTemplate(templateId), level, rank);
}

void QOR_PartnerAblity::setPartnerData(QOR_PartnerData* partner)
{
    hold(partner, m_partnerTemplate, partner ? partner->getLevel() : m_level, partner ? partner->getRank() : m_rank);
}

void QOR_PartnerAblity::setPartnerTemplate(QOR_PartnerTemplate* partnerTemplate, u16 level, u16 rank)
{
    hold(nullptr, partnerTemplate, level, rank);
}

void QOR_PartnerAblity::setPartnerDataAndTemplate(QOR_PartnerData* partner, QOR_PartnerTemplate* partnerTemplate,
                                                  u16 level, u16 rank)
{
    hold(partner, partnerTemplate, level, rank);
}

QOR_PartnerTemplate* QOR_PartnerAblity::getUsefulTemplate() const
{
    return m_partner ? m_partner->getPartnerTemplate() : m_partnerTemplate.get();
}

void QOR_PartnerAblity::hold(QOR_PartnerData* partner, QOR_PartnerTemplate* partnerTemplate, u16 level, u16 rank)
{
    m_partner = partner;
    // A partner's own template wins over the one passed in, so `setPartnerData(nullptr)` later
    // still finds that partner's template to draw.
    m_partnerTemplate = partner ? partner->getPartnerTemplate() : partnerTemplate;
    m_level = level;
    m_rank = rank;
    onRefresh();
}

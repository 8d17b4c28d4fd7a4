#pragma once

#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"

/// Second base of a widget that shows one partner, whether it is handed an owned partner, a uid, a template or
/// its id.
class QOR_PartnerAblity {
public:
    virtual ~QOR_PartnerAblity() = default;

    void setUid(u64 uid);
    void setTid(u32 templateId, u16 level = 1, u16 rank = 0);
    /// Null keeps the template, level and rank that were shown.
    virtual void setPartnerData(QOR_PartnerData* partner);
    virtual void setPartnerTemplate(QOR_PartnerTemplate* partnerTemplate, u16 level = 1, u16 rank = 0);
    /// The partner, or without one the template; either at the given level and rank.
    virtual void setPartnerDataAndTemplate(QOR_PartnerData* partner, QOR_PartnerTemplate* partnerTemplate, u16 level,
                                           u16 rank);

    /// The template of what is shown, as it is now: a star upgrade changes a partner's.
    QOR_PartnerTemplate* getUsefulTemplate() const;

protected:
    /// Redraws the widget from the four members; either pointer may be null.
    virtual void onRefresh() = 0;

    RefPtr<QOR_PartnerData> m_partner;
    RefPtr<QOR_PartnerTemplate> m_partnerTemplate;
    u16 m_level = 1;
    u16 m_rank = 0;

private:
    void hold(QOR_PartnerData* partner, QOR_PartnerTemplate* partnerTemplate, u16 level, u16 rank);
};

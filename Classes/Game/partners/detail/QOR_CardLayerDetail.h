#pragma once

#include "Game/partners/detail/QOR_CardLayerMain.h"

/// Makes card windows, which go to the main scene's `pushDetailWindow`. Each gives null when the window cannot be
/// built, and an empty window for a partner or template that is not found.
class QOR_CardLayerDetail {
public:
    QOR_CardLayerDetail() = delete;

    /// The number of card windows that exist.
    static inline int s_iPartnerUICount = 0;

    static RefPtr<QOR_CardLayerMain> createByPartnerData(QOR_PartnerData* partner);
    static RefPtr<QOR_CardLayerMain> createByUid(u64 uid);
    static RefPtr<QOR_CardLayerMain> craeteByPartnerTemplate(QOR_PartnerTemplate* partnerTemplate, u16 level, u16 rank);
    static RefPtr<QOR_CardLayerMain> createByTid(u32 templateId, u16 level, u16 rank);
    /// The partner, or without one the template, in the form of that rank.
    static RefPtr<QOR_CardLayerMain>
    craeteByPartnerDataAndTemplate(QOR_PartnerData* partner, QOR_PartnerTemplate* partnerTemplate, u16 level, u16 rank);
};

#pragma once

#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/partners/handbook/QOR_BookData.h"

/// The hand book's entry for a partner.
class QOR_BookPartnerData : public QOR_BookData {
public:
    /// Null for an unknown id.
    QOR_PartnerTemplate* getTemplate() const { return findPartnerTemplate(getTid()); }
};

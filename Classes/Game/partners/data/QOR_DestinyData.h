#pragma once

#include "Game/core/config/QOR_NativeData.h"
#include "Game/partners/data/QOR_PartnerDestiny.h"

/// The table of destinies.
class QOR_DestinyData : public QOR_NativeData {
public:
    bool load() override;
    void destroy() override { m_destinies.clear(); }

    /// Null when there is none.
    QOR_PartnerDestiny* getPartnerDestiny(u16 id) const;

private:
    RefList<QOR_PartnerDestiny> m_destinies;
};

/*
 * Collects the partners that are not in the team afresh on each refresh, then sorts them, with the
 * comparison borrowed from QOR_PartnerLayerStore so both agree on the order.
 */
#include "Game/partners/formation/QOR_FormationPartnerDataSource.h"

#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/partners/list/QOR_PartnerLayerStore.h"

void QOR_FormationPartnerDataSource::refresh()
{
    m_partners = instance<QOR_PartnerDataCenter>().getPartnerArray(
        [](const QOR_PartnerData& partner) { return !partner.getIsInTeam(); });
    sort();
}

bool QOR_FormationPartnerDataSource::sortCallBack(const QOR_PartnerData& a, const QOR_PartnerData& b) const
{
    return QOR_PartnerLayerStore::sortPartners(a, b);
}

/*
 * Offers several ways to open a card window that all end in two builders. A uid is resolved to a
 * stored partner and goes to createByPartnerData; a template id is resolved to a template and goes
 * through craeteByPartnerTemplate to craeteByPartnerDataAndTemplate. The lookups are not checked
 * here, so a null partner or template is passed on to the window.
 */
#include "Game/partners/detail/QOR_CardLayerDetail.h"

#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"

RefPtr<QOR_CardLayerMain> QOR_CardLayerDetail::createByPartnerData(QOR_PartnerData* partner)
{
    const auto window = QOR_CardLayerMain::create();
    if (window)
        window->setPartnerData(partner);
    return window;
}

RefPtr<QOR_CardLayerMain> QOR_CardLayerDetail::createByUid(u64 uid)
{
    return createByPartnerData(instance<QOR_PartnerDataCenter>().getPartnerDataByUid(uid));
}

RefPtr<QOR_CardLayerMain> QOR_CardLayerDetail::craeteByPartnerTemplate(QOR_PartnerTemplate* partnerTemplate, u16 level,
                                                                       u16 rank)
{
    // The null partner makes the window show the template at the given level and rank.
    return craeteByPartnerDataAndTemplate(nullptr, partnerTemplate, level, rank);
}

RefPtr<QOR_CardLayerMain> QOR_CardLayerDetail::createByTid(u32 templateId, u16 level, u16 rank)
{
    return craeteByPartnerTemplate(findPartnerTemplate(templateId), level, rank);
}

RefPtr<QOR_CardLayerMain> QOR_CardLayerDetail::craeteByPartnerDataAndTemplate(QOR_PartnerData* partner,
                                                                              QOR_PartnerTemplate* partnerTemplate,
                                                                              u16 level, u16 rank)
{
    const auto window = QOR_CardLayerMain::create();
    // Creation can give null, which is returned to the caller unfilled.
    if (window)
        window->setPartnerDataAndTemplate(partner, partnerTemplate, level, rank);
    return window;
}

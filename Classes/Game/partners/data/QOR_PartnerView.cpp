/*
 * Turns the type id and rank of a partner's short form into a display name, plain or coloured,
 * with the star as the return value.
 */
#include "Game/partners/data/QOR_PartnerView.h"

#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/core/text/Texts.h"
#include "Game/core/widgets/QOR_RichElementText.h"
#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"

namespace {

constexpr std::size_t kMaxNameBytes = 63;

} // namespace

u8 QOR_PartnerView::getNameString(std::string& name) const
{
    const QOR_PartnerTemplate* partnerTemplate = findPartnerTemplate(m_typeId);
    if (!partnerTemplate)
        return 0;
    // Cut here, before getNameRichString adds its markup, so the limit applies to the name alone.
    name = cutToBytes(QOR_PartnerData::getName(partnerTemplate, m_rank), kMaxNameBytes);
    return partnerTemplate->getStar();
}

u8 QOR_PartnerView::getNameRichString(std::string& name) const
{
    const u8 star = getNameString(name);
    // With star 0 the name stays as it is, whether the template is unknown or has no star.
    if (star != 0)
        name = QOR_RichElementText::convert2RichText(name, instance<QOR_IconDecorationData>().getColorByStar(star));
    return star;
}

/*
 * Draws one book entry as an icon with frame, picture and coloured name, and opens its detail
 * window on a tap. Both `create` overloads go through `createWith`, which passes the template to
 * the matching setter and then applies the collected and new marks. The setter also keeps the
 * template, which `onDetailClicked` uses later to choose between the item and the partner window.
 */
#include "Game/partners/handbook/QOR_HandBookNodeIcon.h"

#include "Engine/gfx/Picture.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Sprites.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/items/detail/QOR_ItemLayerDetail.h"
#include "Game/partners/detail/QOR_CardLayerDetail.h"
#include "Game/partners/handbook/QOR_BookItemData.h"
#include "Game/partners/handbook/QOR_BookPartnerData.h"

namespace {

constexpr u8 kShape = 1;
constexpr u16 kLevel = 1;
constexpr u16 kRank = 0;
constexpr Color kMissingTint = Color::hex(0x323232);

} // namespace

QOR_HandBookNodeIcon::QOR_HandBookNodeIcon() : QOR_ResWindow("res/main_node_handbook_icon.ccbi")
{
    bindSize();
    QOR_BIND(m_pSpriteFrame, m_pSpriteIcon, m_pTTFName, m_pNodeActive, m_pMenuRoot, m_pNodeNew);
    QOR_TAP(onDetailClicked);
}

template <class Entry, class Template>
RefPtr<QOR_HandBookNodeIcon> QOR_HandBookNodeIcon::createWith(const Entry& entry,
                                                              void (QOR_HandBookNodeIcon::*show)(Template&))
{
    const auto icon = make<QOR_HandBookNodeIcon>();
    if (!icon)
        return nullptr;
    // An entry with an unknown template still gets an icon, but neither template pointer is set,
    // so a tap opens nothing.
    if (Template* shown = entry.getTemplate())
        (icon.get()->*show)(*shown);
    icon->activated(entry.isCollected());
    icon->setIsNew(entry.getIsNew());
    return icon;
}

RefPtr<QOR_HandBookNodeIcon> QOR_HandBookNodeIcon::create(const QOR_BookItemData& entry)
{
    return createWith(entry, &QOR_HandBookNodeIcon::setItemTemplate);
}

RefPtr<QOR_HandBookNodeIcon> QOR_HandBookNodeIcon::create(const QOR_BookPartnerData& entry)
{
    return createWith(entry, &QOR_HandBookNodeIcon::setPartnerTemplate);
}

void QOR_HandBookNodeIcon::onFinishedInitialize()
{
    // Lets touches pass on through the icon's menu, so that the page beneath can still be dragged.
    m_pMenuRoot->setSwallowsTouches(false);
    engine::pictures::addSheet("item_background.plist");
}

void QOR_HandBookNodeIcon::setItemTemplate(QOR_ItemTemplate& item)
{
    m_item = &item;
    NSGameHelper::setSpriteFrame(m_pSpriteIcon, item.getIcon());
    instance<QOR_IconDecorationData>().setItemIconFrame(m_pSpriteFrame, item.getItemStar());
    setName(item.getName(), item.getItemStar());
}

void QOR_HandBookNodeIcon::setPartnerTemplate(QOR_PartnerTemplate& partner)
{
    m_partner = &partner;
    NSGameHelper::setSpriteFrame(m_pSpriteIcon, partner.getPartnerFace(kShape));
    instance<QOR_IconDecorationData>().setPartnerIconFrame(m_pSpriteFrame, partner.getStar());
    setName(partner.getPartnerName(kShape), partner.getStar());
}

void QOR_HandBookNodeIcon::setName(std::string_view name, int star)
{
    m_pTTFName->setText(name);
    instance<QOR_IconDecorationData>().setTextColor(m_pTTFName, star);
}

void QOR_HandBookNodeIcon::activated(bool collected)
{
    m_pSpriteIcon->setTint(collected ? engine::color::White : kMissingTint);
    // The cover doubles as the record of the collected state: `onDetailClicked` reads its
    // visibility, so showing or hiding it elsewhere would also change what a tap does.
    m_pNodeActive->setVisible(!collected);
}

void QOR_HandBookNodeIcon::onDetailClicked()
{
    if (m_pNodeActive->isVisible())
        return;
    // At most one of the two is set, as an icon is made from a single entry. Level and rank are
    // fixed, since a book entry stores neither.
    if (m_item)
        pushDetailWindow(QOR_ItemLayerDetail::craeteByItemTemplate(*m_item, kLevel, kRank));
    else if (m_partner)
        pushDetailWindow(QOR_CardLayerDetail::craeteByPartnerTemplate(m_partner, kLevel, kRank));
}

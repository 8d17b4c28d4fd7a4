/*
 * Shows one bond: its name and effect, then a description and icon for what it needs. setData
 * picks the partner or the item branch by the bond's type, and each looks up the template by id.
 * Lighting the labels is a separate step, left to the caller, who knows whether the bond holds.
 */
#include "Game/partners/detail/QOR_CardNodeTenlentUnit.h"

#include "Game/core/icons/QOR_ItemNodeIcon.h"
#include "Game/core/icons/QOR_PartnerNodeIcon.h"
#include "Game/items/data/QOR_ItemTemplateData.h"
#include "Game/partners/data/QOR_PartnerDestiny.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/partners/detail/CardIds.h"

QOR_CardNodeTenlentUnit::QOR_CardNodeTenlentUnit() : QOR_ResWindow("res/card_node_tenlent_unit.ccbi")
{
    QOR_BIND(m_pLabelTenlentName, m_pLabelTenlentEffective, m_pLabelTenlentDesc, m_pNodeIcon);
}

void QOR_CardNodeTenlentUnit::setData(const QOR_PartnerDestiny& destiny)
{
    m_pLabelTenlentName->setText(destiny.getName());
    m_pLabelTenlentEffective->setText(destiny.getDestinyEffectString());
    // Cleared before the lookup, so the icon of an earlier bond cannot stay when the new template
    // is not found.
    m_pNodeIcon->removeAllChildren();
    switch (destiny.getType()) {
    case QOR_PartnerDestiny::Type::Partner: return showNeededPartner(destiny.getNeedTypeID());
    case QOR_PartnerDestiny::Type::Item: return showNeededItem(destiny.getNeedTypeID());
    }
}

void QOR_CardNodeTenlentUnit::showNeededPartner(u16 templateId)
{
    QOR_PartnerTemplate* needed = findPartnerTemplate(templateId);
    // An unknown id leaves the description label unchanged and the icon slot empty; the item
    // branch does the same.
    if (!needed)
        return;
    // The needed partner is named by its shape 1, whatever shape the player's own has reached.
    m_pLabelTenlentDesc->setText(fillMsg(partnerdetail::text::BondWithPartner, needed->getPartnerName(1)));
    if (auto* icon = m_pNodeIcon->emplaceChild<QOR_PartnerNodeIcon>())
        icon->setPartnerTemplate(needed);
}

void QOR_CardNodeTenlentUnit::showNeededItem(u16 templateId)
{
    QOR_ItemTemplate* needed = findItemTemplate(templateId);
    if (!needed)
        return;
    m_pLabelTenlentDesc->setText(fillMsg(partnerdetail::text::BondWithItem, needed->getName()));
    if (auto* icon = m_pNodeIcon->emplaceChild<QOR_ItemNodeIcon>())
        icon->setItemTemplate(needed);
}

void QOR_CardNodeTenlentUnit::activate()
{
    // Goes one way only: setData does not bring the old colours back.
    for (const auto& label : {m_pLabelTenlentName, m_pLabelTenlentEffective, m_pLabelTenlentDesc})
        label->setTextColor(engine::color::White);
}

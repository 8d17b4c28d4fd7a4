/*
 * Fills one row of the team comparison from a template id, level and rank, and hands that id to
 * the callback when the row is tapped.
 */
#include "Game/partners/compare/QOR_TeamNodeCompare.h"

#include "Game/core/helper/Holders.h"
#include "Game/core/icons/QOR_PartnerNodeIcon.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/partners/data/QOR_PartnerTemplateData.h"
#include "Game/partners/formation/FormationIds.h"

QOR_TeamNodeCompare::QOR_TeamNodeCompare() : QOR_ResWindow("res/formation_node_compare.ccbi")
{
    bindSize();
    QOR_BIND(m_pNodeIcon, m_pLabelName, m_pLabelPower, m_pNodeAlive);
    QOR_TAP(onDetailClicked);
}

void QOR_TeamNodeCompare::setDetail(u32 templateId, u16 level, u16 rank)
{
    // Stored before the lookup, so a tap on a row with an unknown template still reports its id.
    m_templateId = templateId;
    QOR_PartnerTemplate* kind = findPartnerTemplate(templateId);
    if (!kind)
        return;
    // Name and level are set even when no icon could be made.
    if (auto* icon = refillWith<QOR_PartnerNodeIcon>(*m_pNodeIcon)) {
        icon->setPartnerTemplate(kind, level, rank);
        // The icon takes no touches itself; taps are meant for the row's `onDetailClicked`.
        icon->setTouchEnableEx(false);
    }
    m_pLabelName->setText(QOR_PartnerData::getName(kind, rank));
    instance<QOR_IconDecorationData>().setTextColor(m_pLabelName, kind->getStar());
    m_pLabelPower->setText(fillMsg(formation::text::Level, level));
}

void QOR_TeamNodeCompare::onDetailClicked()
{
    if (m_onDetail)
        m_onDetail(m_templateId);
}

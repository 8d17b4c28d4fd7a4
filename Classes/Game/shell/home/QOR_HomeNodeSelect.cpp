/*
 * Fills a team slot with a partner's icon and a frame chosen by its stars, and hands a tap to the
 * handler given at construction, with the slot itself as argument.
 */
#include "Game/shell/home/QOR_HomeNodeSelect.h"

#include "Game/core/helper/Holders.h"
#include "Game/core/icons/QOR_PartnerNodeIcon.h"
#include "Game/core/tables/QOR_IconDecorationData.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"

QOR_HomeNodeSelect::QOR_HomeNodeSelect(engine::TapHandler onClicked)
    : QOR_ResWindow("res/main_layer_node_select.ccbi"), m_onClicked(std::move(onClicked))
{
    QOR_BIND(m_pPartnerIcon, m_pSpriteFrame);
    QOR_TAP(onNodeClicked);
}

void QOR_HomeNodeSelect::setPartnerData(QOR_PartnerData* partner)
{
    QOR_PartnerNodeIcon* icon = refillWith<QOR_PartnerNodeIcon>(*m_pPartnerIcon);
    if (!icon)
        return;
    icon->setPartnerData(partner);
    icon->hidePartnerBG(true);
    // The icon's own touch is off, which leaves the tap to the slot.
    icon->setTouchEnableEx(false);
    // Without a template there is no star count, and the frame stays as it was.
    if (const QOR_PartnerTemplate* kind = icon->getUsefulTemplate())
        instance<QOR_IconDecorationData>().setPartnerIconFrame(m_pSpriteFrame, kind->getStar());
}

void QOR_HomeNodeSelect::onNodeClicked()
{
    if (m_onClicked)
        m_onClicked(*this);
}

/*
 * Offers the benched partners for one position and asks the server to put the chosen one there.
 * The choice raises the loading screen, and the reply handler here merely takes it down again,
 * whatever the result.
 */
#include "Game/partners/formation/QOR_FormationLayerSelectPartner.h"

#include "Game/partners/data/QOR_PartnerData.h"
#include "Game/partners/formation/FormationIds.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"
#include "Game/partners/list/QOR_PartnerLayerMain.h"

QOR_FormationLayerSelectPartner::QOR_FormationLayerSelectPartner()
{
    onReply(formation::msg::StandUpReply, &QOR_FormationLayerSelectPartner::removeLoading);
}

bool QOR_FormationLayerSelectPartner::init()
{
    m_source.setSelectCallBack(guarded([this](Node*, QOR_PartnerData& partner) { onPartnerSelected(partner); }));
    m_source.refresh();
    return showList(make<QOR_PartnerLayerMain>(), formation::text::ChoosePartner, m_source);
}

void QOR_FormationLayerSelectPartner::onPartnerSelected(const QOR_PartnerData& partner) const
{
    // Position 0 means none was set, so the player gets a message and no request leaves.
    if (getSourcePos() == 0)
        return showMessage(formation::text::NoPositionChosen);
    showLoading();
    QOR_FunctionFormation::send_partner_standup(getSourcePos(), partner.getUid());
}

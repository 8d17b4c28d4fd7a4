/*
 * Fills the attribute labels from the best source at hand: the partner's own list, a server reply,
 * or the template at the current level and rank. A request made in onResetWnd is answered in
 * onDetailReply, which stores the attributes in the partner and shows them.
 */
#include "Game/partners/detail/QOR_CardNodeProperty.h"

#include "Game/core/tables/QOR_Attribute.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"

QOR_CardNodeProperty::QOR_CardNodeProperty() : QOR_MsgWindow("res/card_node_property.ccbi")
{
    bindSize();
    bindMembers("m_pLabelAttribute{}", m_values);
    onReply(partner::msg::DetailReply, &QOR_CardNodeProperty::onDetailReply);
}

void QOR_CardNodeProperty::onResetWnd()
{
    // A list that is already there is shown at once, without asking the server again. An owned
    // partner outside the team with no list falls through to the template.
    if (m_partner && !m_partner->getAttributeList().empty()) {
        setAttributes(m_partner->getAttributeList());
    } else if (m_partner && m_partner->getIsInTeam()) {
        showLoading();
        QOR_PartnerDataCenter::send_partner_detail(m_partner->getUid());
    } else if (m_partnerTemplate) {
        setAttributesByRank(m_partnerTemplate->getAttributeList(), m_level, m_rank);
    }
}

void QOR_CardNodeProperty::onDetailReply(QOR_MsgBuffer& reply)
{
    removeLoading();
    // Reading the id also moves the reply on to the part that resetProperty takes, so it must come
    // first. A reply for another partner is dropped.
    if (!m_partner || reply.next<u64>() != m_partner->getUid())
        return;
    m_partner->resetProperty(reply);
    setAttributes(m_partner->getAttributeList());
}

void QOR_CardNodeProperty::setAttributes(const RefList<QOR_Attribute>& attributes)
{
    for (const auto& attribute : attributes)
        showValue(attribute->getType(), attribute->getValueString());
}

void QOR_CardNodeProperty::setAttributesByRank(const RefList<QOR_Attribute>& attributes, u16 level, u16 rank)
{
    for (const auto& attribute : attributes)
        showValue(attribute->getType(), attribute->getValueString2(level, rank));
}

void QOR_CardNodeProperty::showValue(u8 type, std::string_view value)
{
    // Types count from 1: type 1 goes to slot 0 and type 16 to slot 15. Others have no label and
    // are skipped.
    if (type >= 1 && type <= m_values.size())
        m_values[type - 1]->setText(value);
}

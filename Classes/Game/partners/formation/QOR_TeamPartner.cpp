/*
 * Ties one team position to its partner and the equipment worn there. The player's own slots hold
 * uids from the message, and refresh() resolves them against the data centers, so it has to run
 * after reading. Other players' slots get full copies from the message instead. Equipment belongs
 * to the slot: when the partner changes, the items stay and are assigned to the newcomer.
 */
#include "Game/partners/formation/QOR_TeamPartner.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Lookup.h"
#include "Game/items/data/QOR_ItemDataCenter.h"
#include "Game/partners/data/QOR_PartnerDataCenter.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"

#include <algorithm>

void QOR_TeamPartner::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_pos, m_partnerUid, m_itemUids);
    // An own slot ends with two values that are read past, to leave the buffer at the next slot.
    if (getIsSelf())
        return buffer.skip<u16, u16>();

    buffer.skip<u16>();
    buffer.readFields(m_partner);
    m_equips.clear();
    buffer.forEach([&] { m_equips.emplace_back(make<QOR_ItemData>())->readEquipMsg(buffer); });
}

void QOR_TeamPartner::refresh()
{
    if (!getIsSelf())
        return;
    m_partner = instance<QOR_PartnerDataCenter>().getPartnerDataByUid(m_partnerUid);
    if (m_partner)
        m_partner->setIsInTeam(true);
    m_equips.clear();
    for (const u64 uid : m_itemUids) {
        // A uid without an item is passed over, so m_equips can be shorter than m_itemUids.
        if (QOR_ItemData* item = instance<QOR_ItemDataCenter>().queryItemByUid(uid))
            m_equips.emplace_back(item);
    }
}

void QOR_TeamPartner::cleanReference()
{
    // Another player's slot has no data center to restore it from. An own slot keeps its uids, and
    // refresh() can fill it again.
    if (!getIsSelf())
        return;
    m_partner = nullptr;
    m_equips.clear();
}

u64 QOR_TeamPartner::getPower() const
{
    return m_partner ? m_partner->getFightPower() : 0;
}

bool QOR_TeamPartner::downPartner()
{
    if (!canDownPartner())
        return false;
    // On the bench it loses what equipment and bonds gave it.
    m_partner->setMaxHp(0);
    m_partner->fixData();
    m_partner->setIsInTeam(false);
    m_partner = nullptr;
    return true;
}

void QOR_TeamPartner::upPartner(const RefPtr<QOR_PartnerData>& partner)
{
    if (!partner)
        return;
    // The old partner must lose its team mark before m_partner is overwritten.
    downPartner();
    m_partner = partner;
    m_partnerUid = partner->getUid();
    partner->setIsInTeam(true);
    for (const auto& item : m_equips)
        item->setTargetPartnerID(m_partnerUid);
}

QOR_ItemData* QOR_TeamPartner::getEquipDataByPos(u8 pos) const
{
    return findBy(m_equips, &QOR_ItemData::getEquipPos, pos);
}

bool QOR_TeamPartner::hasEquip(u32 typeId) const
{
    return std::ranges::any_of(m_equips, [&](const auto& item) { return item->getTypeID() == typeId; });
}

// Appends to `parts` without clearing it, so the result speaks for this slot only if the list
// comes in empty.
bool QOR_TeamPartner::getSameSuitPartCount(u16 suitId, std::vector<u16>& parts) const
{
    for (const auto& item : m_equips) {
        if (const QOR_ItemTemplate* kind = item->getItemTemplate(); kind && kind->getSuitID() == suitId)
            parts.push_back(kind->getTypeId());
    }
    return !parts.empty();
}

bool QOR_TeamPartner::equipDownItem(u8 pos)
{
    if (pos > formation::kEquipPositionCount)
        return false;
    // The reference keeps the item alive after it leaves m_equips, as its uid is still needed for
    // the second list.
    if (const RefPtr<QOR_ItemData> item = getEquipDataByPos(pos)) {
        item->setEquipPos(0);
        item->setTargetPartnerID(0);
        std::erase(m_equips, item);
        std::erase(m_itemUids, item->getUid());
    }
    return true;
}

bool QOR_TeamPartner::equipUpItem(u8 pos, const RefPtr<QOR_ItemData>& item)
{
    if (pos > formation::kEquipPositionCount || !item)
        return false;
    // `item` may be an entry of one of the lists that change here.
    const RefPtr<QOR_ItemData> worn = item;
    equipDownItem(pos);
    // The former wearer is found through the item's target partner, so this has to happen before
    // the new one is set. For a piece passing from partner 7 to partner 9, the slot of 7 lets go
    // first, then the item is marked with 9.
    if (const QOR_FunctionFormation* team = findFunction<QOR_FunctionFormation>()) {
        if (QOR_TeamPartner* wearer = team->getTeamMemberByPartnerUid(worn->getTargetPartnerID()))
            wearer->equipDownItem(pos);
    }
    worn->setTargetPartnerID(m_partnerUid);
    worn->setEquipPos(pos);
    m_equips.push_back(worn);
    m_itemUids.push_back(worn->getUid());
    return true;
}

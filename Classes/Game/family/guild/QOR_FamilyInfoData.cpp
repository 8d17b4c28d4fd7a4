/*
 * Fills the family's data from server messages and keeps the member list in display order. Both a
 * full family message and a mere list of members go through resetMemberList, which refills and
 * sorts, while resetMember renews one record. The player's own entry is found through the role id
 * in QOR_RoleData.
 */
#include "Game/family/guild/QOR_FamilyInfoData.h"

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/helper/Lookup.h"
#include "Game/core/role/QOR_RoleData.h"

#include <algorithm>

void QOR_FamilyInfoData::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    // A u32 and a string after the level mean something only to the server.
    std::string unused;
    u32 unusedNumber = 0;
    buffer.readFields(m_familyId, m_name, m_level, unusedNumber, unused, m_leaderId, m_leaderName, m_memberNum,
                      m_activePoint, m_notice);
    // The members sit in the middle of the message, so they must be consumed here before the
    // fields behind them can be read.
    resetMemberList(buffer);
    buffer.readFields(m_rank, m_createTime, m_iconId, m_memberNumMax, m_pveLv, m_shopLv, m_signLv, m_openTimeStamp);
}

QOR_FamilyMemberData* QOR_FamilyInfoData::getMemberData(u32 roleId) const
{
    return findBy(m_members, &QOR_FamilyMemberData::getRoleID, roleId);
}

QOR_FamilyMemberData* QOR_FamilyInfoData::getSelfData() const
{
    return getMemberData(instance<QOR_RoleData>().getRoleID());
}

u8 QOR_FamilyInfoData::getSelfTitle() const
{
    const QOR_FamilyMemberData* self = getSelfData();
    // 3 is also the title a QOR_FamilyMemberData starts with.
    return self ? self->getFamilyTitle() : u8{3};
}

int QOR_FamilyInfoData::countTitle(u8 title) const
{
    return int(std::ranges::count(m_members, title, &QOR_FamilyMemberData::getFamilyTitle));
}

void QOR_FamilyInfoData::resetMemberList(QOR_MsgBuffer& buffer)
{
    m_members.clear();
    buffer.forEach([&] { m_members.push_back(buffer.next<RefPtr<QOR_FamilyMemberData>>()); });
    sort();
}

void QOR_FamilyInfoData::resetMember(QOR_MsgBuffer& buffer)
{
    const auto changed = buffer.next<RefPtr<QOR_FamilyMemberData>>();
    // The list is not sorted again here, so a member whose title changed keeps the old place until
    // sort runs.
    if (QOR_FamilyMemberData* member = getMemberData(changed->getRoleID()))
        member->copy(*changed);
}

void QOR_FamilyInfoData::sort()
{
    if (m_members.size() == 1)
        return;
    const u32 self = instance<QOR_RoleData>().getRoleID();
    const auto own = std::ranges::find(m_members, self, &QOR_FamilyMemberData::getRoleID);
    // The member who was first moves to the own entry's old place. The loop below starts at index
    // 1 and so leaves the own entry alone.
    if (own != m_members.end())
        std::iter_swap(m_members.begin(), own);

    // A selection sort by title from the second place on, which exchanges as it goes.
    for (std::size_t i = 1; i < m_members.size(); ++i) {
        // Lower titles come first. With titles 2, 3, 1 behind the own entry, the first pass swaps
        // 2 and 1 to give 1, 3, 2, and the second gives 1, 2, 3.
        u16 lowest = m_members[i]->getFamilyTitle();
        for (std::size_t j = i + 1; j < m_members.size(); ++j) {
            if (u16{m_members[j]->getFamilyTitle()} < lowest) {
                std::swap(m_members[i], m_members[j]);
                lowest = m_members[i]->getFamilyTitle();
            }
        }
    }
}

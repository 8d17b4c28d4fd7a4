#pragma once

#include "Game/family/guild/QOR_FamilyMemberData.h"

/// The player's own family, with its members. A family id of 0 means that the player is in none.
///
/// The member list is refilled in place, since the windows that show it hold on to it.
class QOR_FamilyInfoData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    u32 getFamilyID() const { return m_familyId; }
    void setFamilyID(u32 id) { m_familyId = id; }
    const std::string& getFamilyName() const { return m_name; }
    u16 getFamilyLv() const { return m_level; }
    void setFamilyLv(u16 level) { m_level = level; }
    u32 getIconID() const { return m_iconId; }
    void setIconID(u32 id) { m_iconId = id; }
    u32 getLeaderID() const { return m_leaderId; }
    const std::string& getLeaderName() const { return m_leaderName; }
    u16 getMemberNum() const { return m_memberNum; }
    u8 getMemberNumMax() const { return m_memberNumMax; }
    void setMemberNumMax(u8 value) { m_memberNumMax = value; }
    u32 getActivePoint() const { return m_activePoint; }
    void setActivePoint(u32 value) { m_activePoint = value; }
    const std::string& getNotice() const { return m_notice; }
    void setNotice(std::string notice) { m_notice = std::move(notice); }
    u32 getRank() const { return m_rank; }
    u32 getCreateTime() const { return m_createTime; }
    u16 getPveLv() const { return m_pveLv; }
    void setPveLv(u16 level) { m_pveLv = level; }
    u16 getShopLv() const { return m_shopLv; }
    void setShopLv(u16 level) { m_shopLv = level; }
    u16 getSignLv() const { return m_signLv; }
    void setSignLv(u16 level) { m_signLv = level; }
    u32 getOpenTimeStamp() const { return m_openTimeStamp; }
    void setOpenTimeStamp(u32 time) { m_openTimeStamp = time; }

    /// The own member first, then by family title.
    const RefList<QOR_FamilyMemberData>& getMemberList() const { return m_members; }
    /// Null when there is none.
    QOR_FamilyMemberData* getMemberData(u32 roleId) const;
    /// The player's own entry, or null.
    QOR_FamilyMemberData* getSelfData() const;
    /// The player's family title; 3, an ordinary member, without an entry.
    u8 getSelfTitle() const;
    /// How many members hold the title.
    int countTitle(u8 title) const;

    void resetMemberList(QOR_MsgBuffer& buffer);
    /// Copies a member's record over the member of the same role; one who is not in the list is not added.
    void resetMember(QOR_MsgBuffer& buffer);
    void sort();

private:
    u32 m_familyId = 0;
    std::string m_name;
    u16 m_level = 0;
    u32 m_leaderId = 0;
    std::string m_leaderName;
    u16 m_memberNum = 0;
    u32 m_activePoint = 0;
    std::string m_notice;
    RefList<QOR_FamilyMemberData> m_members;
    u32 m_rank = 0;
    u32 m_createTime = 0;
    u32 m_iconId = 0;
    u8 m_memberNumMax = 0;
    u16 m_pveLv = 0;
    u16 m_shopLv = 0;
    u16 m_signLv = 0;
    u32 m_openTimeStamp = 0;
};

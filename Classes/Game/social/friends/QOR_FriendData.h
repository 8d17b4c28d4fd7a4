/*
 * Keeps what the server told about a friend and lets later messages change single parts of it: the
 * name, the logout time, the two energy states and the challenge. The pages of the friends window
 * filter and sort by these values, so a change can call for a new sort or a new selection.
 */
#pragma once

#include "Game/core/net/QOR_ServerData.h"

/// One friend, with the energy and the challenge between the two.
class QOR_FriendData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    u32 getRoleID() const { return m_roleId; }
    bool getIsMale() const { return m_isMale != 0; }
    u8 getLevel() const { return m_level; }
    u8 getTitle() const { return m_title; }
    const std::string& getRoleName() const { return m_roleName; }
    void setRoleName(std::string name) { m_roleName = std::move(name); }
    u64 getPower() const { return m_power; }
    /// 0 while online.
    u32 getLogoutTime() const { return m_logoutTime; }
    // Takes the server's time of leaving, or 0 for a friend who has come online.
    void setLogoutTime(u32 time) { m_logoutTime = time; }
    bool isOnline() const { return m_logoutTime == 0; }
    u32 getHead() const { return m_head; }
    // Read from the message together with the rank below.
    u32 getGuardPartnerTid() const { return m_guardTid; }
    u16 getGuardPartnerRank() const { return m_guardRank; }
    /// 1 while the energy that the friend sent waits, 2 once drawn.
    u8 getDrawEnergy() const { return m_drawEnergy; }
    void setDrawEnergy(u8 state) { m_drawEnergy = state; }
    /// 1 while energy can be given, 2 once given.
    u8 getGivenEnergy() const { return m_givenEnergy; }
    void setGivenEnergy(u8 state) { m_givenEnergy = state; }
    u32 getSendTime() const { return m_sendTime; }
    bool getChanllenged() const { return m_challenged; }
    // The challenge page puts friends with this flag at the top.
    void setChanllenged(bool challenged) { m_challenged = challenged; }

private:
    u32 m_roleId = 0;
    u8 m_isMale = 0;
    u8 m_level = 0;
    u8 m_title = 0;
    std::string m_roleName;
    u64 m_power = 0;
    u32 m_logoutTime = 0;
    u32 m_head = 0;
    u32 m_guardTid = 0;
    u16 m_guardRank = 0;
    u8 m_drawEnergy = 0;
    u8 m_givenEnergy = 0;
    u32 m_sendTime = 0;
    bool m_challenged = false;
};

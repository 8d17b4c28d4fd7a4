#pragma once

#include "Game/family/guild/QOR_FamilyBattleRole.h"

/// The guild battle as the server last described it.
class QOR_FamilyBattleInfo : public QOR_ServerData {
public:
    /// The stamps count from the server time at reading.
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    u8 getStage() const { return m_stage; }
    void setStage(u8 stage) { m_stage = stage; }
    /// When the current stage ends.
    u32 getNextStageStamp() const { return nextStageStamp; }
    void setNextStageStamp(u32 time) { nextStageStamp = time; }
    u8 getSigned() const { return m_signed; }
    void setSigned(u8 value) { m_signed = value; }
    /// 0 without an opponent.
    u16 getOppoFamilyId() const { return m_oppoFamilyId; }
    void setOppoFamilyId(u16 id) { m_oppoFamilyId = id; }
    const std::string& getOppoName() const { return m_oppoName; }
    void setOppoName(std::string name) { m_oppoName = std::move(name); }
    u8 getAttackCount() const { return m_attackCount; }
    void setAttackCount(u8 count) { m_attackCount = count; }
    u8 getInspectCount() const { return m_inspectCount; }
    void setInspectCount(u8 count) { m_inspectCount = count; }
    u8 getAttackMaxCount() const { return m_attackMax; }
    void setAttackMaxCount(u8 count) { m_attackMax = count; }
    u8 getInspectMaxCount() const { return m_inspectMax; }
    void setInspectMaxCount(u8 count) { m_inspectMax = count; }
    /// By position. The participants are shared with the copies.
    RefList<QOR_FamilyBattleRole> getSelfRoleInfo() const { return m_selfRoles; }
    void setSelfRoleInfo(RefList<QOR_FamilyBattleRole> roles) { m_selfRoles = std::move(roles); }
    RefList<QOR_FamilyBattleRole> getOppoRoleInfo() const { return m_oppoRoles; }
    void setOppoRoleInfo(RefList<QOR_FamilyBattleRole> roles) { m_oppoRoles = std::move(roles); }
    u8 getLose() const { return m_lose; }
    void setLose(u8 lose) { m_lose = lose; }
    /// When the next all-in may be made.
    u32 getNextValidBattleStamp() const { return nextValidBattleStamp; }
    void setNextValidBattleStamp(u32 time) { nextValidBattleStamp = time; }
    u8 getIsJoined() const { return m_isJoined; }
    void setIsJoined(u8 joined) { m_isJoined = joined; }

    /// The first own participant of the role, else the first opponent; null for neither.
    QOR_FamilyBattleRole* findRole(u32 roleId) const;

private:
    u8 m_stage = 1;
    u32 nextStageStamp = 0;
    u8 m_signed = 0;
    u16 m_oppoFamilyId = 0;
    std::string m_oppoName;
    u8 m_attackCount = 0;
    u8 m_inspectCount = 0;
    u8 m_attackMax = 0;
    u8 m_inspectMax = 0;
    RefList<QOR_FamilyBattleRole> m_selfRoles;
    RefList<QOR_FamilyBattleRole> m_oppoRoles;
    u8 m_lose = 0;
    u32 nextValidBattleStamp = 0;
    u8 m_isJoined = 0;
};

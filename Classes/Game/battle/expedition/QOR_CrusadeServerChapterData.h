#pragma once

#include "Game/battle/expedition/ExpeditionIds.h"
#include "Game/core/reward/QOR_RewardInfo.h"

/// What one stage of the expedition holds today.
class QOR_CrusadeServerChapterData : public engine::Ref {
public:
    void readConvertMsgBuff(QOR_MsgBuffer& buffer);

    u8 getBattleID() const { return m_battleId; }
    expedition::StageKind getType() const { return m_kind; }
    u8 getPassed() const { return m_passed; }
    /// 1 for a stage that is done; 0 otherwise, also for a state that the client does not know.
    int getChapterStatus() const { return m_passed == 1 ? 1 : 0; }

    // The opponent of a battle stage.
    u32 getRoleID() const { return m_roleId; }
    const std::string& getRoleName() const { return m_roleName; }
    u32 getHeadIcon() const { return m_headIcon; }

    /// The attribute bonus that a choice stage offers.
    u8 getAttrAdd() const { return m_attributeBonus; }
    /// Everything that a box holds, or the one reward that a choice names. Empty when there is no such reward.
    RewardList rewardsFor(expedition::Prize prize) const;

private:
    u8 m_battleId = 0;
    expedition::StageKind m_kind = expedition::StageKind::Unknown;
    u8 m_passed = 0;
    u32 m_roleId = 0;
    std::string m_roleName;
    u32 m_headIcon = 0;
    u8 m_attributeBonus = 0;
    /// One for each entry on the wire, so that an entry that shows nothing keeps its place.
    RefList<QOR_RewardInfo> m_rewards;
};

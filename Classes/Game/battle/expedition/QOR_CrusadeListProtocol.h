#pragma once

#include "Game/core/Types.h"
#include "Game/core/net/QOR_ServerData.h"

class QOR_CrusadeServerChapterData;

/// Where the player stands on today's expedition.
class QOR_CrusadeListProtocol : public QOR_ServerData {
public:
    /// Also passes the key count on to the role, and today's stages to `QOR_CrusadeConfigure`.
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    /// 0 is success.
    u8 getResult() const { return m_result; }
    /// Whether this is the day's first list.
    bool getIsFirst() const { return m_first; }
    /// A road that is not open takes keys to open.
    bool getOpen() const { return m_open; }
    u16 getKeyNum() const { return m_keys; }
    u8 getusekeyNum() const { return m_keysToOpen; }
    u16 getAttrAdd() const { return m_attributeBonus; }

    /// The battle number of the stage to play next.
    u16 getCurBattleID() const { return m_currentBattle; }
    void setCurBattleID(u16 battleId) { m_currentBattle = battleId; }
    /// Null when today's list has no such stage, as at the end of the road.
    QOR_CrusadeServerChapterData* currentStage() const;

    /// Despite its name, true when the lineup has fallen and must be reborn.
    bool getIsAlive() const { return m_fallen; }
    u16 getReBornNeed() const { return m_rebirthPrice; }
    u8 getReBornAttr() const { return m_rebirthBonus; }

    bool getAllowSkip() const { return m_allowSkip; }
    u8 getSkipVip() const { return m_skipVip; }
    u32 getSkipNeed() const { return m_skipPrice; }
    u16 getSkipCount() const { return m_skips; }
    /// The energy that one skip earns.
    u8 getSkipEnerger() const { return m_energyPerSkip; }
    /// For how many skips the energy has been collected, and for how many it can be.
    u8 getSkipGetCount() const { return m_skipsCollected; }
    u8 getSkipGetMaxCount() const { return m_skipsCollectable; }

private:
    u8 m_result = 0;
    bool m_first = false;
    bool m_open = false;
    u16 m_currentBattle = 0;
    u16 m_attributeBonus = 0;
    bool m_fallen = false;
    u16 m_rebirthPrice = 0;
    u8 m_rebirthBonus = 0;
    u16 m_keys = 0;
    u8 m_keysToOpen = 0;
    u32 m_skipPrice = 0;
    u8 m_skipsCollectable = 0;
    u8 m_energyPerSkip = 0;
    u8 m_skipVip = 0;
    u16 m_skips = 0;
    u8 m_skipsCollected = 0;
    bool m_allowSkip = false;
};

#pragma once

#include "Game/core/net/QOR_ServerData.h"
#include "Game/core/reward/QOR_RewardData.h"

/// One catch: the items, the experience, the coin and the critical mark (2, 4 or 8) that a cast brought.
class QOR_CheckCaseRewardData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;

    const RewardList& getItems() const { return m_items; }
    u32 getRoleExp() const { return m_roleExp; }
    void setRoleExp(u32 exp) { m_roleExp = exp; }
    u32 getGerExp() const { return m_partnerExp; }
    void setGerExp(u32 exp) { m_partnerExp = exp; }
    u32 getCoin() const { return m_coin; }
    void setCoin(u32 coin) { m_coin = coin; }
    u8 getCrit() const { return m_crit; }
    void setCrit(u8 crit) { m_crit = crit; }

private:
    RewardList m_items;
    u32 m_roleExp = 0;
    u32 m_partnerExp = 0;
    u32 m_coin = 0;
    u8 m_crit = 0;
};

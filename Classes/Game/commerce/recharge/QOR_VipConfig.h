#pragma once

#include "Game/core/config/QOR_ClientData.h"

/// One VIP level and its daily limits.
class QOR_VipConfig : public QOR_ClientData {
public:
    bool readXmlNode(const QOR_XmlNode& node) override;

    u16 getLevel() const { return m_level; }
    u16 getEnergyBuyMax() const { return m_energyBuyMax; }
    u16 getDiscoveryBuyMax() const { return m_discoveryBuyMax; }
    u16 getPvpBuyMax() const { return m_pvpBuyMax; }
    u16 getCoinBuyMax() const { return m_coinBuyMax; }
    /// The total of bought gold at which this level is reached.
    u32 getUpPay() const { return m_upPay; }
    u16 getFriendNumMax() const { return m_friendNumMax; }
    /// Coin battles per day.
    u16 getMoneyDungeon() const { return m_moneyDungeon; }

private:
    u16 m_level = 0;
    u16 m_energyBuyMax = 0;
    u16 m_discoveryBuyMax = 0;
    u16 m_pvpBuyMax = 0;
    u16 m_coinBuyMax = 0;
    u32 m_upPay = 0;
    u16 m_friendNumMax = 0;
    u16 m_moneyDungeon = 0;
};

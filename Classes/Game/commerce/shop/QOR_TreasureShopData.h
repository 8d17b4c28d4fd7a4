#pragma once

#include "Game/commerce/shop/QOR_Treasure.h"

/// The treasure shop's offer: its slots, when they change, and the sale that may be running.
class QOR_TreasureShopData : public QOR_ServerData {
public:
    void readMsgBuffer(QOR_MsgBuffer& buffer) override;
    /// The sale alone.
    void readShopTreasureNewSctivity(QOR_MsgBuffer& buffer);
    /// The next refresh time and the slots.
    void readTreasureNewShop(QOR_MsgBuffer& buffer);
    /// The slots alone.
    void newList(QOR_MsgBuffer& buffer);

    const std::string& getActivityName() const { return m_activityName; }
    /// 0 while no sale runs.
    u32 getActivityEndTime() const { return m_activityEndTime; }
    u8 getMul() const { return m_mul; }
    /// In hundredths of a percent.
    u16 getDiscounts() const { return m_discounts; }
    u32 getNextRefreshTime() const { return m_nextRefreshTime; }
    const RefList<QOR_Treasure>& getTreasures() const { return m_treasures; }
    void markBought(u8 index);
    /// What a slot costs with the sale, truncated exactly; a price beyond 64 bits shows the largest.
    u64 priceOf(const QOR_Treasure& treasure) const;

private:
    std::string m_activityName;
    u32 m_activityEndTime = 0;
    u8 m_mul = 0;
    u16 m_discounts = 0;
    u32 m_nextRefreshTime = 0;
    RefList<QOR_Treasure> m_treasures;
};

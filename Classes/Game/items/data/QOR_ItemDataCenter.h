#pragma once

#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/net/QOR_MsgDeliver.h"
#include "Game/items/data/ItemIds.h"
#include "Game/items/data/QOR_ItemData.h"

#include <functional>
#include <map>

/// Everything the player owns that is not a partner, kept by item type. Each change comes from the server, and is
/// made here before any window hears of it. Every login gets a new one.
class QOR_ItemDataCenter : public QOR_MsgDeliver {
public:
    using Condition = std::function<bool(const QOR_ItemData&)>;

    QOR_ItemDataCenter();

    void onLoading() override;
    void onDestroy() override;

    /// Empty for a type that is not kept.
    const ItemList& queryItemsByType(ItemType type) const;
    /// Worn pieces included.
    ItemList getEquips() const;
    ItemList getDebris() const;
    ItemList getTreasures() const;
    static ItemList getItemDataByCondition(const ItemList& items, const Condition& condition);
    ItemList getEquipDataByCondition(const Condition& condition) const;
    /// Null when there is none.
    static QOR_ItemData* queryItems(const ItemList& items, u64 uid);
    QOR_ItemData* queryItemByUid(u64 uid) const;
    /// The sum over all stacks of that template.
    u32 getItemCountByTid(ItemType type, u16 templateId) const;
    /// The levels gained at each step of the last strengthening.
    const std::vector<u16>& getEnhanceLevelList() const { return m_enhanceLevels; }

    /// 1 to 6; 0 for a type that is no equipment.
    static u8 getEquipPosByType(ItemType type);
    static ItemType getTypeByEquipPos(u8 position);

    void addItemByType(ItemType type, RefPtr<QOR_ItemData> item);
    void removeItemByUid(u64 uid);
    /// Takes `count` off a stack, and the item with its last one.
    void removeItem(u64 uid, u8 count);
    void cleanAllItems();

    // A wearer's uid is 0 for an item in the bag.
    static void send_item_bag();
    static void send_item_equip();
    static void send_item_up_equip(u64 partnerUid, u8 position, u64 itemUid, u64 wearerUid);
    static void send_item_use(u64 itemUid, u8 count);
    static void send_item_reinforce(u64 itemUid, u64 wearerUid);
    static void send_item_max_reinforce(u64 itemUid, u64 wearerUid);
    static void send_item_up_rank(u64 itemUid, u64 materialUid, u64 itemWearerUid, u64 materialWearerUid);
    static void send_item_combine(u16 templateId);
    static void send_item_use_info();
    static void send_box_item(u16 templateId, u8 count);

private:
    ItemList collect(std::span<const ItemType> types) const;

    void readItems(QOR_MsgBuffer& buffer, void (QOR_ItemData::*read)(QOR_MsgBuffer&));
    void readCounts(QOR_MsgBuffer& push);
    void readRank(QOR_MsgBuffer& push);
    void readEquipped(const item::EquipReply& reply);
    void readBag(QOR_MsgBuffer& buffer);
    void readAdded(QOR_MsgBuffer& buffer);
    void readWorn(QOR_MsgBuffer& buffer);
    void readRemoved(QOR_MsgBuffer& buffer);
    void readStrengthened(QOR_MsgBuffer& reply);
    void readAutoStrengthened(QOR_MsgBuffer& reply);
    /// An automatic strengthening reports each level that it passed.
    void readStrengthened(QOR_MsgBuffer& reply, bool automatic);
    void readEnhanced(const item::EnhanceReply& reply);

    std::map<ItemType, ItemList> m_containers;
    std::vector<u16> m_enhanceLevels;
};

/*
 * Holds the player's items in one list per item type, sends the item requests and applies the
 * server's replies. After a login the bag and the worn pieces arrive through `readItems`, which
 * files each item under its template's type. Later messages look an item up by uid and change it
 * in place, so whoever holds the same item sees the change. Sending a request alters nothing here;
 * the lists change when a reply or push is read.
 */
#include "Game/items/data/QOR_ItemDataCenter.h"

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/helper/Lookup.h"
#include "Game/core/net/Requests.h"
#include "Game/partners/formation/QOR_FunctionFormation.h"

#include <utility>

using namespace item;

namespace {

// Takes the result code off the front of the reply, so the caller goes on reading at the item's
// uid. Call it once per reply.
bool strengthened(QOR_MsgBuffer& reply)
{
    return reply.next<StrengthenResult>() == StrengthenResult::Strengthened;
}

} // namespace

// The lists are made up front because `addItemByType` drops an item whose type has none: a new
// item type has to be in one of these groups to be kept.
QOR_ItemDataCenter::QOR_ItemDataCenter()
{
    for (const auto group :
         std::initializer_list<std::span<const ItemType>>{kEquipTypes, kDebrisTypes, kTreasureTypes}) {
        for (const ItemType type : group)
            m_containers.try_emplace(type);
    }
    m_containers.try_emplace(ItemType::Hidden);

    onReply(msg::BagReply, &QOR_ItemDataCenter::readBag);
    onReply(msg::WornReply, &QOR_ItemDataCenter::readWorn);
    onReply(msg::Added, &QOR_ItemDataCenter::readAdded);
    onReply(msg::Counts, &QOR_ItemDataCenter::readCounts);
    onReply(msg::EquipReply, &QOR_ItemDataCenter::readEquipped);
    onReply(msg::Removed, &QOR_ItemDataCenter::readRemoved);
    onReply(msg::StrengthenReply, &QOR_ItemDataCenter::readStrengthened);
    onReply(msg::AutoStrengthenReply, &QOR_ItemDataCenter::readAutoStrengthened);
    onReply(msg::RankChanged, &QOR_ItemDataCenter::readRank);
    onReply(msg::EnhanceReply, &QOR_ItemDataCenter::readEnhanced);
    onReply(msg::MoreAdded, &QOR_ItemDataCenter::readAdded);
}

void QOR_ItemDataCenter::onLoading()
{
    // In this order: the bag's reply empties the store.
    send_item_bag();
    send_item_equip();
    send_item_use_info();
}

void QOR_ItemDataCenter::onDestroy()
{
    cleanAllItems();
}

// `readItems` only appends, so without the clearing a second bag reply would list each item twice.
// Worn pieces are cleared too and return with the next worn reply.
void QOR_ItemDataCenter::readBag(QOR_MsgBuffer& buffer)
{
    cleanAllItems();
    readAdded(buffer);
}

void QOR_ItemDataCenter::readAdded(QOR_MsgBuffer& buffer)
{
    readItems(buffer, &QOR_ItemData::readMsgBuffer);
}

// Adds to the lists without emptying them, so it counts on a bag reply having done that before.
void QOR_ItemDataCenter::readWorn(QOR_MsgBuffer& buffer)
{
    readItems(buffer, &QOR_ItemData::readEquipMsg);
}

void QOR_ItemDataCenter::readRemoved(QOR_MsgBuffer& buffer)
{
    buffer.forEach([&] { removeItemByUid(buffer.next<u64>()); });
}

void QOR_ItemDataCenter::readStrengthened(QOR_MsgBuffer& reply)
{
    readStrengthened(reply, false);
}

void QOR_ItemDataCenter::readAutoStrengthened(QOR_MsgBuffer& reply)
{
    readStrengthened(reply, true);
}

// Gives a reference to the live list, which changes as items come and go, so don't remove items
// while looping over it. The static empty list gives unknown types something to refer to.
const ItemList& QOR_ItemDataCenter::queryItemsByType(ItemType type) const
{
    static const ItemList none;
    const auto found = m_containers.find(type);
    return found == m_containers.end() ? none : found->second;
}

ItemList QOR_ItemDataCenter::getEquips() const
{
    return collect(kEquipTypes);
}

ItemList QOR_ItemDataCenter::getDebris() const
{
    return collect(kDebrisTypes);
}

ItemList QOR_ItemDataCenter::getTreasures() const
{
    return collect(kTreasureTypes);
}

// Keeps the order of `items`, and the matches are the same objects, not copies: a change made
// through the result shows in the store.
ItemList QOR_ItemDataCenter::getItemDataByCondition(const ItemList& items, const Condition& condition)
{
    ItemList matches;
    std::ranges::copy_if(items, std::back_inserter(matches), [&](const auto& item) { return condition(*item); });
    return matches;
}

ItemList QOR_ItemDataCenter::getEquipDataByCondition(const Condition& condition) const
{
    return getItemDataByCondition(getEquips(), condition);
}

QOR_ItemData* QOR_ItemDataCenter::queryItems(const ItemList& items, u64 uid)
{
    return findBy(items, &QOR_ItemData::getUid, uid);
}

// A uid does not tell the item's type, so the lists are searched one after another.
QOR_ItemData* QOR_ItemDataCenter::queryItemByUid(u64 uid) const
{
    for (const auto& [type, items] : m_containers) {
        if (QOR_ItemData* item = queryItems(items, uid))
            return item;
    }
    return nullptr;
}

// Stacks of 99 and 20 give 119. Worn pieces have a count of 0 and add nothing.
u32 QOR_ItemDataCenter::getItemCountByTid(ItemType type, u16 templateId) const
{
    u32 count = 0;
    for (const auto& item : queryItemsByType(type)) {
        if (item->getTypeID() == templateId)
            count += item->getCount();
    }
    return count;
}

// The position is the index in `kTypesByEquipPos` plus one, which leaves 0 free for "no
// equipment": index 2 gives position 3.
u8 QOR_ItemDataCenter::getEquipPosByType(ItemType type)
{
    const auto found = std::ranges::find(kTypesByEquipPos, type);
    return found == kTypesByEquipPos.end() ? 0 : u8(found - kTypesByEquipPos.begin() + 1);
}

// The reverse of `getEquipPosByType`: position 3 reads index 2. The range is checked before 1 is
// taken off, so position 0 gives `None` instead of an index out of range.
ItemType QOR_ItemDataCenter::getTypeByEquipPos(u8 position)
{
    return position >= 1 && position <= kTypesByEquipPos.size() ? kTypesByEquipPos[position - 1u] : ItemType::None;
}

void QOR_ItemDataCenter::addItemByType(ItemType type, RefPtr<QOR_ItemData> item)
{
    if (const auto found = m_containers.find(type); found != m_containers.end())
        found->second.push_back(std::move(item));
}

// The lists hold pointers, so the uid is turned into one first. From then on `removed` is only
// compared, never followed, as the item may be freed when it leaves its list.
void QOR_ItemDataCenter::removeItemByUid(u64 uid)
{
    const QOR_ItemData* removed = queryItemByUid(uid);
    for (auto& [type, items] : m_containers)
        std::erase(items, removed);
}

// Taking 3 off a stack of 10 leaves 7; taking 3 off a stack of 3 removes the item. A worn piece
// has a count of 0, so any `count` removes it, which `readEnhanced` relies on.
void QOR_ItemDataCenter::removeItem(u64 uid, u8 count)
{
    QOR_ItemData* item = queryItemByUid(uid);
    if (item && count < item->getCount())
        item->setCount(u16(item->getCount() - count));
    else
        removeItemByUid(uid);
}

void QOR_ItemDataCenter::cleanAllItems()
{
    for (auto& [type, items] : m_containers)
        items.clear();
}

void QOR_ItemDataCenter::send_item_bag()
{
    sendRequest(msg::Bag);
}

void QOR_ItemDataCenter::send_item_equip()
{
    sendRequest(msg::Worn);
}

// The piece is not marked as worn here: that waits for `readEquipped`.
void QOR_ItemDataCenter::send_item_up_equip(u64 partnerUid, u8 position, u64 itemUid, u64 wearerUid)
{
    sendRequest(msg::Equip, partnerUid, position, itemUid, wearerUid);
}

void QOR_ItemDataCenter::send_item_use(u64 itemUid, u8 count)
{
    sendRequest(msg::Use, itemUid, count);
}

void QOR_ItemDataCenter::send_item_reinforce(u64 itemUid, u64 wearerUid)
{
    sendRequest(msg::Strengthen, itemUid, wearerUid);
}

// Differs from `send_item_reinforce` in its reply, which carries a list of levels instead of a
// single one.
void QOR_ItemDataCenter::send_item_max_reinforce(u64 itemUid, u64 wearerUid)
{
    sendRequest(msg::AutoStrengthen, itemUid, wearerUid);
}

// The material is a second item that gets used up; `readEnhanced` takes it out of the store.
void QOR_ItemDataCenter::send_item_up_rank(u64 itemUid, u64 materialUid, u64 itemWearerUid, u64 materialWearerUid)
{
    sendRequest(msg::Enhance, itemUid, materialUid, itemWearerUid, materialWearerUid);
}

void QOR_ItemDataCenter::send_item_combine(u16 templateId)
{
    sendRequest(msg::Combine, templateId);
}

void QOR_ItemDataCenter::send_item_use_info()
{
    sendRequest(msg::UsesLeft);
}

void QOR_ItemDataCenter::send_box_item(u16 templateId, u8 count)
{
    sendRequest(msg::OpenBox, templateId, count);
}

// Builds a new list that shares the items, so it stays valid while the store changes.
ItemList QOR_ItemDataCenter::collect(std::span<const ItemType> types) const
{
    ItemList items;
    for (const ItemType type : types)
        std::ranges::copy(queryItemsByType(type), std::back_inserter(items));
    return items;
}

void QOR_ItemDataCenter::readItems(QOR_MsgBuffer& buffer, void (QOR_ItemData::*read)(QOR_MsgBuffer&))
{
    buffer.forEach([&] {
        const auto item = make<QOR_ItemData>();
        std::invoke(read, *item, buffer);
        // An item without a template is dropped only after `read` has taken its fields, so that
        // the next record starts at the right byte. This check is also what lets other code count
        // on a template for items read here.
        if (const QOR_ItemTemplate* row = item->getItemTemplate())
            addItemByType(row->getType(), item);
    });
}

void QOR_ItemDataCenter::readCounts(QOR_MsgBuffer& push)
{
    push.forEach([&] {
        QOR_ItemData* item = queryItemByUid(push.next<u64>());
        // The count is read before `item` is tested: an unknown uid still has its count in the
        // message, and skipping it would shift the pairs that follow.
        if (u16 count = 0; push.readFields(count) && item)
            item->setCount(count);
    });
}

void QOR_ItemDataCenter::readRank(QOR_MsgBuffer& push)
{
    QOR_ItemData* item = queryItemByUid(push.next<u64>());
    if (u8 rank = 0; item && push.readFields(rank))
        item->setRank(rank);
}

// Leaves the change to the slot's `equipUpItem`. A partner without a slot in the formation makes
// the reply pass without effect.
void QOR_ItemDataCenter::readEquipped(const EquipReply& reply)
{
    const auto* formation = findFunction<QOR_FunctionFormation>();
    if (!formation || !reply.complete)
        return;
    if (QOR_TeamPartner* slot = formation->getTeamMemberByPartnerUid(reply.partnerUid))
        slot->equipUpItem(reply.position, queryItemByUid(reply.itemUid));
}

void QOR_ItemDataCenter::readStrengthened(QOR_MsgBuffer& reply, bool automatic)
{
    // Cleared before the result is checked, so after a failed strengthening the list is empty and
    // does not show the gains of the one before.
    m_enhanceLevels.clear();
    if (!strengthened(reply))
        return;
    QOR_ItemData* item = queryItemByUid(reply.next<u64>());
    if (automatic)
        reply.readFields(m_enhanceLevels);
    else if (u16 level = 0; reply.readFields(level))
        m_enhanceLevels.push_back(level);
    if (!item || m_enhanceLevels.empty())
        return;

    // The reply has the level after each step; the windows show what each step gained.
    u16 reached = item->getLevel();
    // From level 10, a reply of 11, 13, 14 becomes the gains 1, 2, 1, and `reached` ends at 14,
    // the item's new level. `std::exchange` keeps the old level before the step is overwritten.
    for (u16& step : m_enhanceLevels) {
        const u16 before = std::exchange(reached, step);
        step = u16(reached - before);
    }
    item->setLevel(u8(reached));
}

void QOR_ItemDataCenter::readEnhanced(const EnhanceReply& reply)
{
    if (!reply.complete)
        return;

    // This list shares ownership of both items, so `material` stays valid until the end of the
    // method.
    const ItemList equips = getEquips();
    // A reply that is complete but not ranked leaves the item as it was, yet the material below is
    // still used up.
    if (QOR_ItemData* item = queryItems(equips, reply.itemUid); item && reply.ranked) {
        item->setLevel(reply.level);
        item->setRank(reply.rank);
    }

    const u64 materialUid = reply.materialUid;
    const QOR_ItemData* material = queryItems(equips, materialUid);
    if (!material)
        return;
    auto* formation = findFunction<QOR_FunctionFormation>();
    // A worn material comes off its wearer before it leaves the store, so the formation does not
    // go on wearing a piece that is gone.
    if (const u64 wearer = material->getTargetPartnerID(); wearer != 0 && formation)
        formation->equipDownByItemUid(formation->getPartnerPosByPartnerUid(wearer), materialUid);
    removeItem(materialUid, 1);
}

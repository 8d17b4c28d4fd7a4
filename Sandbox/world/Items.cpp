/*
 * Keeps a player's items in one list, where a wearer of 0 means that an item lies in the bag.
 * Counting, topping up and consuming look at bag items alone, so worn pieces stay as they are.
 * Changes of count, rank or presence are pushed to the client, except through removeSilently. A
 * change of wearer sends nothing and leaves the partners' stats alone, so updateTeam has to follow
 * it.
 */
#include "Sandbox/world/Items.h"

#include "Sandbox/net/Errors.h"
#include "Sandbox/world/Collection.h"
#include "Sandbox/world/Tables.h"
#include "Sandbox/world/World.h"

#include <algorithm>
#include <array>

namespace sandbox {
namespace {

namespace push {
enum : MessageId { Added = 10613, Counts = 10614, Removed = 10619, Rank = 10624 };
}

enum class Stat { Attack = 1, Hp = 2 };

// The index plus 1 is the position: Type 36 goes to position 1 and Type 35 to position 6. A Type
// that is not listed is no equipment.
constexpr std::array kTypesByPosition{36, 2, 33, 1, 34, 35};
constexpr u32 kFullStack = 0xFFFF;

u32 statOf(const Item& item, Stat stat)
{
    // Level 1 at rank 0 gives Value itself, as 9 + 1 makes ten tenths. Value 40 at level 11 and
    // rank 1 gives 40 * 25 / 10 = 100.
    for (const Row& attribute : item.row().rows("Attribute")) {
        if (attribute.get<Stat>("Type") == stat)
            return attribute.get<u32>("Value") * (9u + item.level + 5u * item.rank) / 10;
    }
    return 0;
}

template <class Condition>
Item* firstOf(std::list<Item>& items, Condition condition)
{
    const auto found = std::ranges::find_if(items, condition);
    return found == items.end() ? nullptr : &*found;
}

} // namespace

std::optional<Row> itemTemplate(u16 templateId)
{
    return tables().find("item.xml", "Items|Item", "Id", templateId);
}

u8 Item::position() const
{
    const auto found = std::ranges::find(kTypesByPosition, row().get<int>("Type"));
    return found == kTypesByPosition.end() ? 0 : static_cast<u8>(found - kTypesByPosition.begin() + 1);
}

u32 Item::attack() const
{
    return statOf(*this, Stat::Attack);
}

u32 Item::hp() const
{
    return statOf(*this, Stat::Hp);
}

u32 Item::strengthenPrice() const
{
    constexpr double kCoinsPerPoint = 0.17;
    const auto step = tables().find("strengthen_cost.xml", "Levels|level", "value", level);
    return step ? static_cast<u32>(step->get<u32>("exp") * kCoinsPerPoint) : 0;
}

void Item::write(Writer& out) const
{
    out.put(uid, templateId, level, rank, count, u32{0}, u16{0});
}

void Item::writeWorn(Writer& out) const
{
    out.put(uid, templateId, level, rank, wearer, position(), u32{0}, u16{0});
}

Item* Items::find(u64 uid)
{
    return firstOf(m_items, [&](const Item& item) { return item.uid == uid; });
}

Item* Items::findWornBy(u64 uid, u64 wearer)
{
    Item* item = find(uid);
    if (item && item->wearer != wearer)
        fail("item {} is worn by {}, not by {}", uid, item->wearer, wearer);
    return item;
}

Item* Items::findSpare(u16 templateId)
{
    return firstOf(m_items, [&](const Item& item) { return item.templateId == templateId && !item.wearer; });
}

u32 Items::count(u16 templateId) const
{
    u32 total = 0;
    for (const Item& item : m_items) {
        if (item.templateId == templateId && !item.wearer)
            total += item.count;
    }
    return total;
}

Item* Items::add(u16 templateId, u32 count, u8 level, u8 rank)
{
    const auto row = itemTemplate(templateId);
    if (!row)
        fail("there is no item template {}", templateId);
    if (!row || count == 0)
        return nullptr;

    const bool stacks = row->get<bool>("Stack", false);
    // A stack on hand keeps its own level and rank, and what goes beyond 65535 is dropped: 65530
    // plus 10 gives 65535.
    if (Item* stack = stacks ? findSpare(templateId) : nullptr) {
        setCount(*stack, static_cast<u16>(std::min(stack->count + count, kFullStack)));
        return stack;
    }

    const auto each = static_cast<u16>(stacks ? std::min(count, kFullStack) : 1);
    std::vector<Item> added(stacks ? 1 : count);
    for (Item& item : added)
        item = m_items.emplace_back(Item{m_player.world().newUid(), templateId, level, rank, each});
    m_player.send(push::Added, added);
    if (added.back().position() != 0)
        m_player.state<Collection>().add(Collection::Kind::Equipment, templateId);
    return &m_items.back();
}

bool Items::consume(u16 templateId, u32 count)
{
    if (this->count(templateId) < count)
        return false;
    // The check above counts the same items that findSpare looks at, so each pass finds one.
    // Taking 5 from stacks of 3 and 4 removes the first and leaves 2 in the second.
    while (count > 0) {
        Item& item = *findSpare(templateId);
        const u32 taken = std::min<u32>(item.count, count);
        setCount(item, static_cast<u16>(item.count - taken));
        count -= taken;
    }
    return true;
}

void Items::setCount(Item& item, u16 count)
{
    // This destroys the item, so a caller must not use its reference after a count of 0.
    if (count == 0)
        return remove(item.uid);
    item.count = count;
    m_player.send(push::Counts, std::array{std::pair{item.uid, count}});
}

void Items::setRank(Item& item, u8 rank)
{
    m_player.send(push::Rank, item.uid, item.rank = rank);
}

void Items::remove(u64 uid)
{
    removeSilently(uid);
    m_player.send(push::Removed, std::array{uid});
}

void Items::removeSilently(u64 uid)
{
    m_items.remove_if([&](const Item& item) { return item.uid == uid; });
}

std::vector<Item*> Items::wornBy(u64 partnerUid)
{
    std::vector<Item*> worn;
    for (Item& item : m_items) {
        // Without the first test, a partner with uid 0 would seem to wear the whole bag.
        if (item.wearer && item.wearer == partnerUid)
            worn.push_back(&item);
    }
    return worn;
}

Item* Items::wornAt(u64 partnerUid, u8 position)
{
    for (Item* item : wornBy(partnerUid)) {
        if (item->position() == position)
            return item;
    }
    return nullptr;
}

void Items::equip(Item& item, u64 partnerUid)
{
    // Looked up before the wearer is set, or the new piece could be found as the one to replace.
    // With a partnerUid of 0 nothing is found, and the item just goes to the bag.
    if (Item* replaced = wornAt(partnerUid, item.position()))
        replaced->wearer = 0;
    item.wearer = partnerUid;
}

void Items::passEquipment(u64 fromPartnerUid, u64 toPartnerUid)
{
    for (Item* item : wornBy(fromPartnerUid))
        equip(*item, toPartnerUid);
}

} // namespace sandbox

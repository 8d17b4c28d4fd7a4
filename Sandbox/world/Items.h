#pragma once

#include "Sandbox/world/Player.h"
#include "Sandbox/world/Row.h"

#include <list>
#include <optional>

namespace sandbox {

inline constexpr u8 kEquipPositions = 6;

/// The row of item.xml, if there is one.
std::optional<Row> itemTemplate(u16 templateId);

/// A stack in the bag, or one piece of equipment.
struct Item {
    u64 uid = 0;
    u16 templateId = 0;
    u8 level = 1;
    u8 rank = 0;
    u16 count = 1;
    /// The partner that wears it; 0 in the bag.
    u64 wearer = 0;

    Row row() const { return *itemTemplate(templateId); }
    /// Where it can be worn, from 1 to 6; 0 for what is no equipment.
    u8 position() const;
    /// What it adds to its wearer.
    u32 attack() const;
    u32 hp() const;
    /// The coins that its next level costs.
    u32 strengthenPrice() const;

    /// The bag record.
    void write(Writer& out) const;
    /// The record of a worn piece.
    void writeWorn(Writer& out) const;
};

/// A player's items: `player.state<Items>()`. The operations send the pushes they cause, and a pointer to an item
/// stays good until that item is removed.
class Items {
public:
    explicit Items(Player& player) : m_player(player) {}

    const std::list<Item>& all() const { return m_items; }
    /// Null when there is none.
    Item* find(u64 uid);
    /// For a request that also says who wears the item (0 for nobody). A wrong wearer is a sandbox error.
    Item* findWornBy(u64 uid, u64 wearer);
    /// The first of that template which nobody wears.
    Item* findSpare(u16 templateId);
    /// How many of that template are in the bag.
    u32 count(u16 templateId) const;

    /// Tops up the stack, or adds so many single pieces. Gives the last item touched; an unknown template is a
    /// sandbox error and gives null.
    Item* add(u16 templateId, u32 count = 1, u8 level = 1, u8 rank = 0);
    /// Takes from the bag. False, with nothing changed, when there are too few.
    [[nodiscard]] bool consume(u16 templateId, u32 count = 1);
    /// A count of 0 removes the item.
    void setCount(Item& item, u16 count);
    void setRank(Item& item, u8 rank);
    void remove(u64 uid);
    /// Without a push, for a request whose reply makes the client remove the item itself.
    void removeSilently(u64 uid);

    // No push tells of who wears what: the client learns it from the reply.

    std::vector<Item*> wornBy(u64 partnerUid);
    /// Null when the partner wears nothing there.
    Item* wornAt(u64 partnerUid, u8 position);
    /// What the partner wore in that place goes to the bag.
    void equip(Item& item, u64 partnerUid);
    /// Hands all that a partner wears to another one, or with 0 to the bag.
    void passEquipment(u64 fromPartnerUid, u64 toPartnerUid);

private:
    Player& m_player;
    std::list<Item> m_items;
};

} // namespace sandbox

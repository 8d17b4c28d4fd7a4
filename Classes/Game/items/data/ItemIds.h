#pragma once

#include "Game/core/Types.h"

#include <algorithm>
#include <array>

/// The "Type" of an item template.
enum class ItemType : u8 {
    None = 0,

    Weapon = 1,
    Armour = 2,
    Boots = 33,
    Ring = 34,
    Charm = 35,
    Helmet = 36,

    WeaponDebris = 11,
    ArmourDebris = 12,
    BootsDebris = 13,
    RingDebris = 14,
    CharmDebris = 15,
    HelmetDebris = 16,

    Material = 19,
    Box = 24,
    /// Owned, but shown in no list.
    Hidden = 37,
    /// Restores energy, discovery times or arena times.
    Usable = 38,
    /// Gives a partner experience.
    Food = 39,
};

namespace item {

inline constexpr std::array kEquipTypes{ItemType::Weapon, ItemType::Armour, ItemType::Boots,
                                        ItemType::Ring,   ItemType::Charm,  ItemType::Helmet};
/// What goes on the equip positions 1 to 6.
inline constexpr std::array kTypesByEquipPos{ItemType::Helmet, ItemType::Armour, ItemType::Boots,
                                             ItemType::Weapon, ItemType::Ring,   ItemType::Charm};
inline constexpr std::array kDebrisTypes{ItemType::WeaponDebris, ItemType::ArmourDebris, ItemType::BootsDebris,
                                         ItemType::RingDebris,   ItemType::CharmDebris,  ItemType::HelmetDebris};
inline constexpr std::array kTreasureTypes{ItemType::Box, ItemType::Food, ItemType::Usable, ItemType::Material};

constexpr bool isDebris(ItemType type)
{
    return std::ranges::count(kDebrisTypes, type) != 0;
}

/// The rank at which an item's name changes.
inline constexpr u8 kPerfectRank = 10;
/// The result byte of a request that was carried out.
inline constexpr u8 kSuccess = 1;

namespace msg {
inline constexpr MessageId Bag = 10601;
inline constexpr MessageId BagReply = 10602;
inline constexpr MessageId Worn = 10604;
inline constexpr MessageId WornReply = 10605;
inline constexpr MessageId UnequipReply = 10610;
inline constexpr MessageId Equip = 10611;
inline constexpr MessageId EquipReply = 10612;
inline constexpr MessageId Added = 10613;
inline constexpr MessageId Counts = 10614;
inline constexpr MessageId Use = 10617;
inline constexpr MessageId UseReply = 10618;
inline constexpr MessageId Removed = 10619;
inline constexpr MessageId Strengthen = 10620;
inline constexpr MessageId StrengthenReply = 10621;
inline constexpr MessageId AutoStrengthen = 10622;
inline constexpr MessageId AutoStrengthenReply = 10623;
inline constexpr MessageId RankChanged = 10624;
inline constexpr MessageId Enhance = 10625;
inline constexpr MessageId EnhanceReply = 10626;
inline constexpr MessageId MoreAdded = 10627;
inline constexpr MessageId Combine = 10631;
inline constexpr MessageId CombineReply = 10632;
inline constexpr MessageId UsesLeft = 10637;
inline constexpr MessageId UsesLeftReply = 10638;
inline constexpr MessageId OpenBox = 12001;
inline constexpr MessageId OpenBoxReply = 12002;
} // namespace msg

namespace text {
inline constexpr TextId PerfectName = 10213;
inline constexpr TextId PerfectPrefix = 10311;
} // namespace text

} // namespace item

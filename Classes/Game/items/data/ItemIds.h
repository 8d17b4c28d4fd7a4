#pragma once

#include "Game/core/Types.h"
#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/reward/RewardViews.h"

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
enum class StrengthenResult : u8 {
    Strengthened = 1,
    TooFewCoins = 2,
    ItemGone = 3,
    LevelLimit = 4,
    NotEquipment = 5,
    Failed = 6
};
enum class EnhanceResult : u8 {
    Enhanced = 1,
    ItemGone = 2,
    MaterialGone = 3,
    MaterialUnfit = 4,
    RankLimit = 5,
    Unpaid = 6,
    MaterialIsItem = 7,
    Failed = 8
};
enum class EquipResult : u8 {
    Equipped = 1,
    CannotWear = 2,
    WearerNotInTeam = 3,
    WrongPosition = 4,
    InUse = 5,
    Failed = 7
};
enum class UseResult : u8 { Used = 1, NotOwned = 2, NotUsable = 4, NoUsesLeft = 5 };
enum class OpenBoxResult : u8 { Opened = 1, TooFewBoxes = 2, NotABox = 3 };
enum class CombineResult : u8 { Combined = 1 };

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

/// An item put on or taken off a partner; the rest comes only with a change that was made.
struct EquipReply {
    EquipResult result{};
    /// Whether the partner, the position and the item all came.
    bool complete = false;
    u64 partnerUid = 0;
    u8 position = 0;
    u64 itemUid = 0;

    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        complete = buffer.readFields(result) && result == EquipResult::Equipped &&
                   buffer.readFields(partnerUid, position, itemUid);
    }
};

/// An enhancement: the item and the material that it used up, the item's new level and rank, and what the
/// material gave back.
struct EnhanceReply {
    EnhanceResult result{};
    /// Whether both uids came.
    bool complete = false;
    /// Whether the level and the rank came after them.
    bool ranked = false;
    u64 itemUid = 0;
    u64 materialUid = 0;
    u8 level = 0;
    u8 rank = 0;
    RewardList returned;

    void readMsgBuffer(QOR_MsgBuffer& buffer)
    {
        if (!buffer.readFields(result) || result != EnhanceResult::Enhanced)
            return;
        complete = buffer.readFields(itemUid, materialUid);
        ranked = complete && buffer.readFields(level, rank);
        if (ranked)
            returned = readRewardViews(buffer);
    }
};

} // namespace item

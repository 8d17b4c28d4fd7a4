/*
 * Makes a fixed list of rivals on first use, looks them up by role id, and puts the live player
 * into the same shape. A rival's name, level, id and random seed all follow from its index, so
 * changing the name lists or the level bounds changes the whole ladder.
 */
#include "Sandbox/world/Rivals.h"

#include "Sandbox/world/Player.h"
#include "Sandbox/world/Random.h"

#include <algorithm>

namespace sandbox {
namespace {

constexpr u32 kFirstId = 900'001;
constexpr u32 kTopLevel = 66;
constexpr u32 kBottomLevel = 5;

// The two lengths share no factor, so that counting through both gives every pair once.
constexpr const char* kNameStarts[] = {"Ash", "Bram", "Cor", "Dun", "Elm", "Fen", "Gale", "Hol", "Ivy", "Juni", "Kes"};
constexpr const char* kNameEnds[] = {"wick", "ley", "mora", "dell", "ric", "wyn", "stow", "beth", "mund", "lark"};
constexpr const char* kFamilies[] = {"Dawn Wardens", "Moss Lanterns", "", "Iron Kettle", "Night Herons"};
constexpr u32 kRivalCount = std::size(kNameStarts) * std::size(kNameEnds);

Rival makeRival(u32 index)
{
    // Falls from 66 at index 0 to 5 at index 109. Multiplying before dividing keeps the slope:
    // index 50 gives 66 - 3050 / 109 = 39.
    const auto level = static_cast<u16>(kTopLevel - index * (kTopLevel - kBottomLevel) / (kRivalCount - 1));
    std::string name = kNameStarts[index % std::size(kNameStarts)];
    name += kNameEnds[index % std::size(kNameEnds)];

    // Seeded with the rival's own id, so its draws do not depend on the other rivals.
    Random random(kFirstId + index);
    FightSide side = randomSide(random, std::move(name), level);
    side.roleId = kFirstId + index;
    // The foot of the ladder must fall to a new player's two partners.
    side.fighters.resize(std::min<std::size_t>(side.fighters.size(), 1 + level / 10));
    // Keeps each position and partner type but makes the partner anew for this level.
    for (Fighter& fighter : side.fighters)
        fighter = {fighter.position, makePartner(fighter.partner.typeId, level, level / 6)};

    // The head is taken from the first fighter, so the side must not be empty; the limit above
    // leaves room for at least one.
    return {.id = kFirstId + index,
            .male = index % 2 == 0,
            .title = static_cast<u8>(level / 11),
            .head = index % 4 == 3 ? 0 : side.fighters.front().partner.typeId,
            .family = kFamilies[index % std::size(kFamilies)],
            .campaignStars = static_cast<u32>(level * 2 + random.between(0, 9)),
            .side = side};
}

} // namespace

const std::vector<Rival>& rivals()
{
    // Built once and not changed afterwards, so pointers from findRival stay valid.
    static const std::vector<Rival> all = [] {
        std::vector<Rival> made;
        for (u32 index = 0; index < kRivalCount; ++index)
            made.push_back(makeRival(index));
        return made;
    }();
    return all;
}

const Rival* findRival(u32 roleId)
{
    const auto found = std::ranges::find(rivals(), roleId, &Rival::id);
    return found != rivals().end() ? &*found : nullptr;
}

Rival asRival(Player& player)
{
    const Role& role = player.role;
    // Family and campaign stars keep their defaults, empty and 0.
    return {.id = role.id, .male = role.male, .title = role.title, .head = role.head, .side = playerSide(player)};
}

} // namespace sandbox

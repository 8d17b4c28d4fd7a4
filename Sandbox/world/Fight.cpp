/*
 * Builds the sides of a fight, has playMelee fight it and writes the outcome for the client. Sides
 * are passed as values or const references, so scaling one or dropping its fallen leaves the
 * caller's copy alone. decideNextFight leaves a wish in the world's state, which the next call of
 * fight consumes.
 */
#include "Sandbox/world/Fight.h"

#include "Sandbox/world/Melee.h"
#include "Sandbox/world/World.h"

#include <algorithm>
#include <ranges>

namespace sandbox {
namespace {

struct NextFight {
    std::optional<bool> attackerWins;
};

FightSide withoutFallen(FightSide side)
{
    std::erase_if(side.fighters, [](const Fighter& fighter) { return fighter.hp == 0; });
    return side;
}

void writeActors(Writer& out, const FightSide& side, int sign)
{
    // The sign tells the sides apart in the joint list: a defender at position 3 is written as -3.
    for (const Fighter& fighter : side.fighters) {
        const Partner& partner = fighter.partner;
        out.put(partner.uid, partner.typeId, static_cast<i8>(sign * fighter.position), fighter.hp, fighter.maxHp,
                fighter.rage, static_cast<u8>(partner.rank), partner.level);
    }
}

} // namespace

u64 FightSide::power() const
{
    u64 total = 0;
    for (const Fighter& fighter : fighters)
        total += fighter.partner.power;
    return total;
}

void FightSide::write(Writer& out) const
{
    out.put(roleId, name, level, static_cast<u32>(power()));
}

FightSide playerSide(Player& player)
{
    FightSide side{.roleId = player.role.id, .name = player.role.name, .level = player.role.level};
    for (const TeamMember& member : teamMembers(player))
        side.fighters.push_back({member.position, member.partner});
    return side;
}

FightSide makeSide(std::string name, const std::vector<u32>& typeIds, u16 level, u16 rank)
{
    FightSide side{.name = std::move(name), .level = level};
    for (u8 position = 1; position <= kTeamSize && position <= typeIds.size(); ++position) {
        // A type of 0 leaves its position empty: {5, 0, 7} fills positions 1 and 3.
        if (const u32 typeId = typeIds[position - 1])
            side.fighters.push_back({position, makePartner(typeId, level, rank)});
    }
    return side;
}

FightSide randomSide(Random& random, std::string name, u16 level)
{
    // One star more per 15 levels, up to five: level 14 gives 1, level 15 gives 2, level 60 and
    // above 5. Types one star higher join the pool.
    const auto star = static_cast<u8>(std::min(1 + level / 15, 5));
    std::vector<u32> types = partnerTypesOfStar(star);
    std::ranges::copy(partnerTypesOfStar(star + 1), std::back_inserter(types));
    random.shuffle(types);
    return makeSide(std::move(name), types, level);
}

FightSide scaledTo(FightSide side, u64 power)
{
    // Taken before the loop, which changes the power it sums; the minimum of 1 avoids a division
    // by zero.
    const u64 before = std::max<u64>(side.power(), 1);
    // Multiplying before dividing keeps the precision: from power 200 to 500, an attack of 30
    // becomes 75. No value drops below 1.
    const auto scale = [&]<class T>(T& value) { value = static_cast<T>(std::max<u64>(value * power / before, 1)); };
    for (Fighter& fighter : side.fighters) {
        scale(fighter.partner.attack);
        scale(fighter.partner.maxHp);
        scale(fighter.partner.power);
        fighter.hp = fighter.maxHp = fighter.partner.maxHp;
    }
    return side;
}

void Fight::Step::write(Writer& out) const
{
    out.put(position, action, targets, addRage, addHp, state, round);
}

int Fight::attackersFallen() const
{
    return static_cast<int>(std::ranges::count(attackersAfter, u64{0}, &Fighter::hp));
}

void Fight::write(Writer& out) const
{
    // One count covers both sides, since the client reads the two calls below as a single list.
    out.put(static_cast<u16>(attacker.fighters.size() + defender.fighters.size()));
    writeActors(out, attacker, 1);
    writeActors(out, defender, -1);
    out.put(steps | std::views::reverse, won, attacker, defender, rounds, perfectRound);
}

Fight fight(World& world, const FightSide& attacker, const FightSide& defender, FightRules rules)
{
    constexpr int kMostAttempts = 24;

    // The exchange clears the wish, so it affects this fight only.
    const std::optional<bool> wanted = std::exchange(world.state<NextFight>().attackerWins, std::nullopt);
    // A decided fight is fought again, with the odds tilted further each time, until it ends as it should.
    double advantage = 1;
    for (int attempt = 1;; ++attempt) {
        Fight result = playMelee(world.random, withoutFallen(attacker), withoutFallen(defender), rules, advantage);
        // Without a wish the result matches itself and the first attempt returns, so wanted is set
        // wherever it is dereferenced below. The last attempt is returned even if it went the
        // other way.
        if (result.won == wanted.value_or(result.won) || attempt == kMostAttempts)
            return result;
        advantage *= *wanted ? 2 : 0.5;
    }
}

void decideNextFight(World& world, bool attackerWins)
{
    world.state<NextFight>().attackerWins = attackerWins;
}

} // namespace sandbox

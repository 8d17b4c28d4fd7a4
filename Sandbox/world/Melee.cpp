/*
 * Plays a fight to its end and writes it down step by step. Both lineups are copied into one list
 * of units sorted by position, and in each round the living ones act in that order. A turn picks a
 * move by rage, chance and style; attack then aims, strikes each target and finally buries the
 * fallen. HP and rage change in record alone, which also appends the step, so the order of the
 * calls to it is the order that the client sees.
 */
#include "Sandbox/world/Melee.h"

#include "Sandbox/world/Random.h"

#include <algorithm>

namespace sandbox {
namespace {

/// Rows of config/battle_action.xml. A card cannot tell which way it faces, so each side has its own lunges.
namespace action {
enum : u8 {
    StrikeUp = 1,
    StrikeDown = 2,
    Death = 4,
    StunEnds = 5,
    Hit = 6,
    Dodge = 7,
    Rebirth = 9,
    Healed = 12,
    RageChange = 13,
    SweepUp = 21,
    SweepDown = 22,
    Heal = 23,
    Shock = 24,
    Shocked = 25,
    Swept = 26,
};
}

namespace state {
// Bits that can be joined in one step: a critical blow that stuns is 0x60.
enum : u8 { Missed = 0x04, Dead = 0x10, Stunned = 0x20, Critical = 0x40 };
}

// The values are those of the battletype column, which is read straight into this type.
enum class Style { Attack = 1, Defence = 2, Balanced = 3 };
enum class Reach { One, Column, Row, All };

// The action goes into the attacker's step and the reaction into the step of each target that is
// hit.
struct Move {
    u8 action;
    u8 reaction;
    Reach reach;
    /// For each target, of the fighter's attack.
    int damagePercent;
    bool stuns = false;
};

constexpr Move kFire{207, 159, Reach::One, 380};
constexpr Move kMoon{206, 158, Reach::One, 380};
constexpr Move kShadow{208, 160, Reach::All, 150};
constexpr Move kRain{209, 163, Reach::Column, 280};
constexpr Move kQuake{210, 153, Reach::Row, 220};
constexpr Move kFrost{211, 156, Reach::Row, 220};
constexpr Move kTide{215, 162, Reach::All, 150};

// A fighter that starts with 50 rage and gains 25 by each attack has 100 after two turns, so its
// third is a must-kill, or an earlier one if it makes a kill.
constexpr u32 kFullRage = 100;
constexpr i8 kRageGain = 25;
constexpr int kSkillChance = 25;
constexpr int kMissChance = 7;
constexpr int kCriticalChance = 16;
constexpr int kRebirthChance = 20;
constexpr int kRowLength = 3;
// Below the i32 limit of about 2.147e9, so that the damage fits Step::addHp with either sign.
constexpr double kMostDamage = 2e9;

/// A fighter while it fights.
struct Unit : Fighter {
    int sign = 1;
    Style style = Style::Attack;
    bool stunned = false;

    // A defender on position 4 is recorded as -4.
    i8 place() const { return static_cast<i8>(sign * position); }
    // Both count from 0: position 5 is in row 1, column 1.
    int row() const { return (position - 1) / kRowLength; }
    int column() const { return (position - 1) % kRowLength; }
};

using Units = std::vector<Unit*>;

Move mustKillOf(const Unit& unit)
{
    // Upgraded cards share the move of their base card: 13010 is looked up as 3010. Cards that are
    // not listed get the move of their style.
    switch (basePartnerType(unit.partner.typeId)) {
    case 3010:
    case 4040:
    case 5010: return kFire;
    case 1050:
    case 6080: return kShadow;
    case 3080:
    case 6090: return kFrost;
    case 1040:
    case 5040:
    case 6050: return kTide;
    }
    switch (unit.style) {
    case Style::Defence: return kQuake;
    case Style::Balanced: return kRain;
    default: return kMoon;
    }
}

/// The sides take turns, position by position, until one is gone or the rounds run out.
class Melee {
public:
    Melee(Random& random, Fight& fight, double advantage) : m_random(random), m_fight(fight), m_advantage(advantage)
    {
        enlist(fight.attacker, 1);
        enlist(fight.defender, -1);
        // Attackers are enlisted first and the sort is stable, so on equal positions the attacker
        // acts before the defender. Sorting moves units about, so it has to come before any
        // pointer to one is taken.
        std::ranges::stable_sort(m_units, {}, &Unit::position);
    }

    void play(u8 roundLimit)
    {
        while (!isOver() && m_fight.rounds < roundLimit) {
            ++m_fight.rounds;
            for (Unit& unit : m_units) {
                // Tested again for each unit, because an earlier turn of the same round may have
                // felled it or ended the fight.
                if (unit.hp > 0 && !isOver())
                    takeTurn(unit);
            }
        }
        // Attackers that still face a living defender when the rounds run out have lost. A
        // defending side with nobody alive at the start is beaten in 0 rounds.
        m_fight.won = living(-1).empty();
        for (const Unit& unit : m_units)
            (unit.sign > 0 ? m_fight.attackersAfter : m_fight.defendersAfter).push_back(unit);
    }

private:
    void enlist(const FightSide& side, int sign)
    {
        for (const Fighter& fighter : side.fighters) {
            const auto row = partnerTemplate(fighter.partner.typeId);
            m_units.push_back({fighter, sign, row ? row->get<Style>("battletype") : Style::Attack});
        }
    }

    Units living(int sign)
    {
        Units units;
        for (Unit& unit : m_units) {
            if (unit.sign == sign && unit.hp > 0)
                units.push_back(&unit);
        }
        return units;
    }

    bool isOver() { return living(1).empty() || living(-1).empty(); }

    /// Writes the step down and makes it happen, so that the record and the fight cannot part.
    void record(Unit& unit, Fight::Step step)
    {
        step.position = unit.place();
        // Steps count rounds from 0, while Fight::rounds counts from 1.
        step.round = static_cast<i8>(m_fight.rounds - 1);
        // Signed, so that a blow may go below zero before the clamp: 30 HP and -50 give 0, while
        // the step keeps the full -50. Healing stops at maxHp.
        const i64 hp = static_cast<i64>(unit.hp) + step.addHp;
        unit.hp = std::min(static_cast<u64>(std::max<i64>(hp, 0)), unit.maxHp);
        unit.rage += step.addRage;
        m_fight.steps.push_back(std::move(step));
    }

    void takeTurn(Unit& unit)
    {
        const bool up = unit.sign > 0;
        // The stun costs this one turn, which brings no rage either.
        if (std::exchange(unit.stunned, false))
            return record(unit, {.action = action::StunEnds});
        if (unit.rage >= kFullRage)
            return attack(unit, mustKillOf(unit));
        // A skill that cannot be used, a shock while someone is stunned or a heal that nobody
        // needs, falls through to the plain strike.
        if (m_random.chance(kSkillChance)) {
            if (unit.style == Style::Attack)
                return attack(unit, {up ? action::SweepUp : action::SweepDown, action::Swept, Reach::Row, 130});
            // The client clears all stun marks at once, so only one fighter is ever stunned.
            if (unit.style == Style::Defence && std::ranges::none_of(m_units, &Unit::stunned))
                return attack(unit, {action::Shock, action::Shocked, Reach::One, 140, true});
            if (unit.style == Style::Balanced && heal(unit))
                return;
        }
        attack(unit, {up ? action::StrikeUp : action::StrikeDown, action::Hit, Reach::One, 190});
    }

    /// Around the nearest foe of the foremost row.
    Units aim(const Unit& unit, Reach reach)
    {
        Units foes = living(-unit.sign);
        // The row weighs more than the distance: from column 0, a foe on position 3 is chosen
        // before one on position 4. There must be a living foe, which play checks before each
        // turn.
        const Unit* nearest = std::ranges::min(
            foes, {}, [&](const Unit* foe) { return std::pair(foe->row(), std::abs(foe->column() - unit.column())); });
        std::erase_if(foes, [&](const Unit* foe) {
            return (reach == Reach::One && foe != nearest) || (reach == Reach::Row && foe->row() != nearest->row()) ||
                   (reach == Reach::Column && foe->column() != nearest->column());
        });
        return foes;
    }

    void attack(Unit& unit, const Move& move)
    {
        // Read before the attacker's step is recorded, since that step takes the 100 rage away.
        const bool mustKill = unit.rage >= kFullRage;
        const Units targets = aim(unit, move.reach);
        Fight::Step step{.action = move.action, .addRage = mustKill ? static_cast<i8>(-kFullRage) : kRageGain};
        for (const Unit* target : targets)
            step.targets.push_back(target->place());
        record(unit, std::move(step));

        for (Unit* target : targets) {
            // A must-kill cannot be dodged.
            if (!mustKill && m_random.chance(kMissChance))
                record(*target, {.action = action::Dodge, .state = state::Missed});
            else
                hit(unit, *target, move);
        }
        bury(unit, targets);
    }

    void hit(const Unit& unit, Unit& target, const Move& move)
    {
        const bool critical = m_random.chance(kCriticalChance);
        // A critical 190 percent strike with a roll of 100 gives 285 percent, so 1000 attack does
        // 2850 damage. With an advantage of 2 that becomes 5700 for an attacker and 1425 for a
        // defender.
        const double percent = move.damagePercent * (critical ? 1.5 : 1) * m_random.between(90, 110) / 100;
        const double odds = unit.sign > 0 ? m_advantage : 1 / m_advantage;
        const auto damage = static_cast<i32>(std::clamp(unit.partner.attack * percent / 100 * odds, 1.0, kMostDamage));
        // A target that this blow kills is not stunned.
        const bool stuns = move.stuns && static_cast<u64>(damage) < target.hp;
        target.stunned |= stuns;
        record(target, {.action = move.reaction,
                        .addHp = -damage,
                        .state = static_cast<u8>((critical ? state::Critical : 0) | (stuns ? state::Stunned : 0))});
    }

    /// A kill enrages the killer. Once in a fight, a fallen fighter whose side still stands may rise again.
    void bury(Unit& killer, Units fallen)
    {
        std::erase_if(fallen, [](const Unit* unit) { return unit->hp > 0; });
        for (Unit* unit : fallen) {
            // A stun left on a fallen fighter would keep takeTurn from choosing a shock again.
            unit->stunned = false;
            record(*unit, {.action = action::Death, .state = state::Dead});
        }
        if (fallen.empty() || isOver())
            return;
        // Of several that fall to one attack, just the first in position order may rise. If it
        // does, the killer gets no extra rage; otherwise it gets 25 once, however many fell.
        Unit& first = *fallen.front();
        if (first.style == Style::Defence && !m_hadRebirth && m_random.chance(kRebirthChance)) {
            m_hadRebirth = true;
            return record(first, {.action = action::Rebirth, .addHp = share(first, 3)});
        }
        record(killer, {.action = action::RageChange, .addRage = kRageGain});
    }

    /// False when no friend needs it.
    bool heal(Unit& healer)
    {
        // The healer counts as a friend too, so there is always someone to choose from.
        Unit& weakest =
            *std::ranges::min(living(healer.sign), {}, [](const Unit* unit) { return unit->hp * 100 / unit->maxHp; });
        // Above two thirds there is no need: of 900 HP, 601 is enough and 600 gets healed.
        if (weakest.hp * 3 > weakest.maxHp * 2)
            return false;
        const i32 amount = std::min(share(weakest, 3), share(healer, 3));
        record(healer, {.action = action::Heal, .targets = {weakest.place()}, .addRage = kRageGain});
        record(weakest, {.action = action::Healed, .addHp = amount});
        return true;
    }

    /// That part of a fighter's own HP, which for a boss is far less than its bar.
    static i32 share(const Unit& unit, u32 divisor) { return static_cast<i32>(unit.partner.maxHp / divisor + 1); }

    Random& m_random;
    Fight& m_fight;
    double m_advantage;
    // Must not grow or be reordered after the constructor, as Units holds pointers into it.
    std::vector<Unit> m_units;
    bool m_hadRebirth = false;
};

} // namespace

Fight playMelee(Random& random, FightSide attacker, FightSide defender, FightRules rules, double advantage)
{
    Fight fight{.attacker = std::move(attacker), .defender = std::move(defender), .perfectRound = rules.perfectRound};
    Melee(random, fight, advantage).play(rules.roundLimit);
    return fight;
}

} // namespace sandbox

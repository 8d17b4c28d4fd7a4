#pragma once

#include "Sandbox/world/Partners.h"

namespace sandbox {

class Random;

/// A partner as it goes into a fight or comes out of one.
struct Fighter {
    /// 1 to 3 are the front row and 4 to 6 the back row, on either side.
    u8 position = 0;
    Partner partner;
    u64 maxHp = partner.maxHp;
    u64 hp = maxHp;
    u32 rage = 50;
};

/// A lineup and its owner. A fighter without HP stays out of the fight.
struct FightSide {
    u64 roleId = 0;
    std::string name;
    u16 level = 1;
    std::vector<Fighter> fighters;

    u64 power() const;
    /// The owner, as a battle record has it.
    void write(Writer& out) const;
};

FightSide playerSide(Player& player);
/// Entry k of `typeIds` stands on position k + 1; 0 leaves it empty.
FightSide makeSide(std::string name, const std::vector<u32>& typeIds, u16 level, u16 rank = 0);
/// Six different partners of a star that suits the level.
FightSide randomSide(Random& random, std::string name, u16 level);
/// The same lineup with its attack and HP brought to about that power.
FightSide scaledTo(FightSide side, u64 power);

struct FightRules {
    /// The attacker loses when it has not won by then.
    u8 roundLimit = 20;
    /// Only passed on in the record.
    u8 perfectRound = 5;
};

/// A finished fight. As a field of a message it is the battle record:
///
///     const Fight result = fight(session.world(), playerSide(session.player()), makeSide("Boars", {1060, 1060}, 3));
///     session.send(msg::FightReply, single(result));
struct Fight {
    /// One step of the record. The defenders' positions are negative here.
    struct Step {
        i8 position = 0;
        u8 action = 0;
        std::vector<i8> targets;
        i8 addRage = 0;
        i32 addHp = 0;
        u8 state = 0;
        i8 round = 0;

        void write(Writer& out) const;
    };

    FightSide attacker;
    FightSide defender;
    /// The two lineups as the fight leaves them.
    std::vector<Fighter> attackersAfter;
    std::vector<Fighter> defendersAfter;
    /// In playing order.
    std::vector<Step> steps;
    /// For the attacker.
    bool won = false;
    u8 rounds = 0;
    u8 perfectRound = 0;

    int attackersFallen() const;
    void write(Writer& out) const;
};

/// The stronger side tends to win.
Fight fight(World& world, const FightSide& attacker, const FightSide& defender, FightRules rules = {});
/// For tests: the next fight ends this way, whoever is stronger.
void decideNextFight(World& world, bool attackerWins);

} // namespace sandbox

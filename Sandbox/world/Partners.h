#pragma once

#include "Sandbox/world/Player.h"
#include "Sandbox/world/Row.h"

#include <array>
#include <map>
#include <optional>

namespace sandbox {

inline constexpr u8 kTeamSize = 6;

/// The partner record.
struct Partner {
    u64 uid = 0;
    u32 typeId = 0;
    u16 rank = 0;
    u16 level = 1;
    /// These three and `enhance` follow from the rest: see `updatePartner`.
    u32 attack = 0;
    u32 maxHp = 0;
    u64 power = 0;
    /// Counted from level 1.
    u64 experience = 0;
    /// The evolve value that has gone into the card.
    i64 starcost = 0;
    /// The step of the enhance chain that its equipment has reached.
    u8 enhance = 0;

    bool operator==(const Partner&) const = default;
    void write(Writer& out) const;
};

/// A player's partners and lineup: `player.state<Partners>()`.
struct Partners {
    /// By uid, which is the order of arrival.
    std::map<u64, Partner> owned;
    /// Entry k is the uid of the partner at position k + 1, or 0.
    std::array<u64, kTeamSize> team{};
};

/// A partner on a position of a lineup.
struct TeamMember {
    u8 position = 0;
    Partner partner;
};

std::optional<Row> partnerTemplate(u32 typeId);
/// The templates of one star that no star upgrade has made.
std::vector<u32> partnerTypesOfStar(u8 star);
/// The template id before any star upgrade.
u32 basePartnerType(u32 typeId);
/// The total experience at which a partner level begins.
u64 partnerExperienceAt(u16 level);
u16 partnerLevelFor(u64 experience);
/// The total evolve value at which a rank begins.
i64 starcostAt(u16 rank);
u64 powerOf(u32 attack, u32 hp);

/// A partner that nobody owns (uid 0), at the very start of its level and rank: an opponent, or a preview.
Partner makePartner(u32 typeId, u16 level = 1, u16 rank = 0);
/// `partner` with the attack, HP and power that it has for this player, whose equipment and bonds count while
/// its uid stands in the team.
Partner withStats(Player& player, Partner partner);

/// Null when the player has no such partner.
Partner* findPartner(Player& player, u64 uid);
Partner& addPartner(Player& player, u32 typeId, u16 level = 1, u16 rank = 0);
/// Call it after changing a partner's template, rank, level, experience or starcost: works out its values anew and
/// pushes them, with the team's where it stands in the team.
void updatePartner(Player& player, Partner& partner);
/// Raises the level as far as the experience reaches, but not above the role's.
void gainPartnerExperience(Player& player, Partner& partner, u64 amount);
/// For partners outside the team.
void removePartners(Player& player, const std::vector<u64>& uids);

/// The filled positions, in rising order.
std::vector<TeamMember> teamMembers(Player& player);
/// From 1; 0 for a partner outside the team.
u8 teamPosition(Player& player, u64 uid);
u64 fightPower(Player& player);
/// Works out every partner's values anew and pushes those that changed.
void updatePartners(Player& player);
/// Call it after changing worn equipment: `updatePartners`, then the push of the team's power.
void updateTeam(Player& player);

} // namespace sandbox

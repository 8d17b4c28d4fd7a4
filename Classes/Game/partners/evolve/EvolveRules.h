#pragma once

#include "Game/partners/data/QOR_PartnerDataCenter.h"

/// What the evolve window works out before it asks the server, which has the last word.
namespace evolve {

using Partners = QOR_PartnerDataCenter::Partners;
using Chosen = QOR_PartnerDataCenter::Chosen;

inline constexpr int kMostMaterials = 10;

/// The evolve value that a partner has gathered since its last rank, and what the next rank takes.
struct Progress {
    i64 gathered = 0;
    i64 needed = 0;

    i64 missing() const { return needed - gathered; }
};

Progress progressOf(const QOR_PartnerData& target);
u32 getEvolveValue(const Chosen& materials);
/// In coins.
u32 getEvolveCost(const Chosen& materials);
/// The rank to preview for this much more evolve value: at least the next one, and never past an awakening.
u16 getNextRank(const QOR_PartnerData& target, u32 value);

/// Whether the next rank is reached by awakening, with items.
bool isAwakenState(u16 rank);
/// The cost row of the awakening that is due; 0 when none is.
u16 awakeningOf(const QOR_PartnerData& target);

/// The quick add's order: the cheapest first.
void sort(Partners& candidates);
/// The chooser's order: the best first, which its list shows last.
void sortList(Partners& candidates);
/// The first plain candidates, as few as bring the target to its next rank.
Partners fliter(const QOR_PartnerData& target, const Partners& candidates);
/// The question to ask before a trained or rare partner is used up; 0 when there is none among them.
TextId warningFor(const Chosen& materials);

} // namespace evolve

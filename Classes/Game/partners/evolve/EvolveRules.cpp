/*
 * Works out evolve value, coin cost, rank preview and material choice on the client. Value is kept
 * as a running total since rank 0, so the progress within a rank is a difference of two totals
 * from the cost table. Quick add relies on sort having put the candidates in order before fliter
 * picks from them.
 */
#include "Game/partners/evolve/EvolveRules.h"

#include "Game/partners/data/PartnerTraits.h"
#include "Game/partners/data/QOR_PartnerTemplate.h"
#include "Game/partners/data/QOR_RankCost.h"
#include "Game/partners/evolve/EvolveIds.h"

#include <algorithm>
#include <tuple>

namespace evolve {
namespace {

using partner::kMaxRank;
using partner::kRanksPerShape;
using partner::starOf;

/// Every partner evolves by the cost rows of this star.
constexpr u8 kCostStar = 1;
// Together with kHighestPlainRank, the limit of what quick add may use up; warningFor also calls
// stars above it rare.
constexpr u8 kHighestPlainStar = 3;
constexpr u16 kHighestPlainRank = 1;

const QOR_RankCost& costs()
{
    return instance<QOR_RankCost>();
}

i64 valueAtRank(int rank)
{
    return costs().getRankGerStarSum(u16(rank), kCostStar);
}

u32 ownWorth(const QOR_PartnerData& material)
{
    return costs().getBasisStarSum(starOf(material));
}

bool isPlain(const QOR_PartnerData& candidate)
{
    return candidate.getRank() <= kHighestPlainRank && starOf(candidate) <= kHighestPlainStar &&
           !candidate.getIsInTeam();
}

} // namespace

Progress progressOf(const QOR_PartnerData& target)
{
    // With totals of 100 at this rank and 250 at the next, a partner at 160 has gathered 60 of
    // 150.
    const i64 start = valueAtRank(target.getRank());
    return {target.getCurrentStarcost() - start, valueAtRank(target.getRank() + 1) - start};
}

u32 getEvolveValue(const Chosen& materials)
{
    u32 value = 0;
    // A material gives the worth of its star plus all the value that it has gathered itself.
    for (const auto& [uid, material] : materials)
        value += ownWorth(*material) + u32(material->getCurrentStarcost());
    return value;
}

u32 getEvolveCost(const Chosen& materials)
{
    u32 cost = 0;
    for (const auto& [uid, material] : materials) {
        // The two parts of a material's value have separate coin rates, so the cost can't be
        // derived from the summed value.
        cost += ownWorth(*material) * u32(costs().getRankCoinCostA()) +
                u32(material->getCurrentStarcost()) * u32(costs().getRankCoinCostB());
    }
    return cost;
}

u16 getNextRank(const QOR_PartnerData& target, u32 value)
{
    int rank = std::min(target.getRank() + 1, kMaxRank);
    // The step out of this state takes an awakening, so extra value can't carry the preview
    // further.
    if (isAwakenState(target.getRank()))
        return u16(rank);
    // Climbs while the target's total plus the new value covers the next rank. With 250 and 200
    // more, a total of 400 is reached and one of 700 is not. It stops at a rank that needs
    // awakening.
    while (rank < kMaxRank && !isAwakenState(u16(rank)) && valueAtRank(rank + 1) - value <= target.getCurrentStarcost())
        ++rank;
    return u16(rank);
}

bool isAwakenState(u16 rank)
{
    // The last rank of each shape, except the top rank, which has no next one.
    return rank < kMaxRank && rank % kRanksPerShape == kRanksPerShape - 1;
}

u16 awakeningOf(const QOR_PartnerData& target)
{
    const QOR_PartnerTemplate* kind = target.getPartnerTemplate();
    if (!kind || !isAwakenState(target.getRank()))
        return 0;
    const std::array rows{kind->getRankGodID(), kind->getRankSaintID(), kind->getRankThirdID(),
                          kind->getRankFourthID()};
    // The first shape reads row 0, the next row 1. A fifth awakening would read past the array, so
    // more shapes need more rows here.
    return rows[target.getRank() / kRanksPerShape];
}

void sort(Partners& candidates)
{
    // The star decides first and the level only between equal stars, so star 1 at level 20 comes
    // before star 2 at level 1. Equal cards keep their order.
    std::ranges::stable_sort(candidates, {},
                             [](const auto& card) { return std::tuple(starOf(*card), card->getLevel()); });
}

void sortList(Partners& candidates)
{
    std::ranges::stable_sort(candidates, std::greater(), [](const auto& card) {
        return std::tuple(starOf(*card), card->getLevel(), card->getRank(), card->getTypeId());
    });
}

Partners fliter(const QOR_PartnerData& target, const Partners& candidates)
{
    // The cost of the next rank alone, to match `gathered`, which also counts from the current
    // rank.
    const i64 needed = costs().getRankStarcost(u16(target.getRank() + 1), kCostStar);
    i64 gathered = progressOf(target).gathered;
    Partners picked;
    for (const auto& candidate : candidates) {
        if (!isPlain(*candidate))
            continue;
        picked.push_back(candidate);
        // Counts the candidate up to its rank and leaves out what it has gathered since, unlike
        // getEvolveValue.
        gathered += ownWorth(*candidate) + valueAtRank(candidate->getRank());
        // Checked after adding, so a plain candidate is picked even if nothing is missing. With 60
        // of 150 gathered and candidates worth 40 each, three are taken.
        if (gathered >= needed || picked.size() == kMostMaterials)
            break;
    }
    return picked;
}

TextId warningFor(const Chosen& materials)
{
    // The first material that calls for a question decides which one is asked. Training is tested
    // before rarity, so that a trained rare partner gets its own text.
    for (const auto& [uid, material] : materials) {
        const bool rare = starOf(*material) > kHighestPlainStar;
        if (material->getLevel() > 1 || material->getRank() != 0)
            return rare ? text::TrainedRareMaterial : text::TrainedMaterial;
        if (rare)
            return text::RareMaterial;
    }
    return 0;
}

} // namespace evolve

// Evolving a partner with other partners, and awakening it with items.

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/Partners.h"
#include "Sandbox/world/Reward.h"
#include "Sandbox/world/Tables.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { Evolve = 10424, EvolveReply = 10425 };
}

// The numbers go to the client at the head of each reply, so the gaps between them have to stay.
enum class Result : u8 {
    Evolved = 1,
    NoSuchPartner = 2,
    BadMaterial = 3,
    TopRank = 4,
    TooFewCoins = 6,
    TooFewMaterials = 8,
    LevelTooLow = 9,
    MaterialInTeam = 13,
    TooFewItems = 15,
};

constexpr u16 kTopRank = 40;
constexpr u16 kRanksPerShape = 10;

// True at ranks 9, 19, 29 and 39. Materials cannot lift a partner past these ranks; only awaken()
// does.
bool awaitsAwakening(const Partner& partner)
{
    return partner.rank % kRanksPerShape == kRanksPerShape - 1;
}

/// The cost row of the partner's awakening with this index, from 0.
Row awakening(const Partner& partner, int index)
{
    // The index picks the column that holds the id of the cost row: 0 is "rankgod", 3 is "rank4".
    // An index outside 0 to 3 throws, which a rank of at most 40 cannot cause here.
    constexpr std::array kColumns{"rankgod", "ranksaint", "rank3", "rank4"};
    const auto id = partnerTemplate(partner.typeId)->get<int>(kColumns.at(static_cast<std::size_t>(index)));
    return tables().find("card_rank.xml", "data|god|pet", "id", id).value();
}

// The starcost that a material brings by itself, by its star, before anything that was invested in
// it.
u32 ownWorth(const Partner& material)
{
    const auto star = partnerTemplate(material.typeId)->get<int>("gestar");
    return tables().find("card_rank.xml", "data|cardstars|cardstar", "gestar", star).value().get<u32>("starcost");
}

Result awaken(Player& player, Partner& partner)
{
    // The tens of the rank count the awakenings already done, so they are the index of the next
    // one: rank 19 gives 1, the "ranksaint" column.
    const Row cost = awakening(partner, partner.rank / kRanksPerShape);
    if (partner.level < cost.get<u16>("level"))
        return Result::LevelTooLow;
    auto& items = player.state<Items>();
    const std::vector<Row> needs = cost.rows("item");
    const auto owns = [&](const Row& need) { return items.count(need.get<u16>("typeid")) >= need.get<u32>("num"); };
    const auto take = [&](const Row& need) { return items.consume(need.get<u16>("typeid"), need.get<u32>("num")); };
    // The first pass only looks and the second takes, so a partner that lacks one of the items
    // does not cost the player the others.
    if (!std::ranges::all_of(needs, owns) || !std::ranges::all_of(needs, take))
        return Result::TooFewItems;

    ++partner.rank;
    // Lifts the starcost to what the new rank stands for, as awakening does not ask for it. A
    // higher starcost is kept, and absorb() can turn the surplus into ranks later.
    partner.starcost = std::max(partner.starcost, starcostAt(partner.rank));
    return Result::Evolved;
}

/// The items that went into the materials' awakenings are added to `returned`.
Result absorb(Player& player, Partner& partner, const std::vector<u64>& materialUids, Reward& returned)
{
    // A request without materials is still good when the starcost already covers the next rank, as
    // it can after an awakening.
    if (materialUids.empty() && partner.starcost < starcostAt(partner.rank + 1))
        return Result::TooFewMaterials;

    const Row factors = tables().rows("card_rank.xml", "data|costFactor").at(0);
    u32 value = 0;
    u32 coins = 0;
    u64 experience = 0;
    for (const u64 uid : materialUids) {
        const Partner* material = findPartner(player, uid);
        // A uid given twice would count its worth twice but cost one partner, and the partner
        // itself must outlive the erasing below.
        if (!material || material == &partner || std::ranges::count(materialUids, uid) > 1)
            return Result::BadMaterial;
        if (teamPosition(player, uid) != 0)
            return Result::MaterialInTeam;
        const auto invested = static_cast<u32>(material->starcost);
        value += ownWorth(*material) + invested;
        // The two parts of a material's worth have their own price in coins. With an own worth of
        // 10, 50 invested, A = 2 and B = 1, it adds 60 to the value and 70 to the coins.
        coins += ownWorth(*material) * factors.get<u32>("A") + invested * factors.get<u32>("B");
        experience += material->experience;
        // One round for each awakening the material went through: rank 21 gives back the items of
        // indexes 0 and 1, rank 9 none.
        for (int index = 0; index < material->rank / kRanksPerShape; ++index) {
            for (const Row& need : awakening(*material, index).rows("item"))
                returned.addItem(need.get<u16>("typeid"), need.get<u32>("num"));
        }
    }
    // Payment comes after the checks of all materials and before the first change, so a refusal
    // leaves both partners and coins alone.
    if (!player.pay(Currency::Coin, coins))
        return Result::TooFewCoins;

    // The reply tells the client which partners are gone.
    for (const u64 uid : materialUids)
        player.state<Partners>().owned.erase(uid);
    partner.starcost += value;
    // One meal of materials can raise several ranks, but the climb halts where an awakening is
    // due: from rank 7 it gets no further than 9, whatever the starcost. The rest stays in the
    // starcost.
    while (partner.rank < kTopRank && !awaitsAwakening(partner) && partner.starcost >= starcostAt(partner.rank + 1))
        ++partner.rank;
    gainPartnerExperience(player, partner, experience);
    return Result::Evolved;
}

// Sorts out which of the two ways up applies. The rank is below the top once absorb() or awaken()
// runs, so both may look up the rank after it.
Result raiseRank(Player& player, Partner* partner, const std::vector<u64>& materialUids, Reward& returned)
{
    if (!partner)
        return Result::NoSuchPartner;
    if (partner->rank >= kTopRank)
        return Result::TopRank;
    if (!awaitsAwakening(*partner))
        return absorb(player, *partner, materialUids, returned);
    // Awakening uses items only; partners offered for it are refused rather than lost.
    return materialUids.empty() ? awaken(player, *partner) : Result::BadMaterial;
}

void evolve(Session& session, Reader& request)
{
    Player& player = session.player();
    Partner* partner = findPartner(player, request.get<u64>());
    const auto materialUids = request.get<std::vector<u64>>();

    Reward returned;
    // A refused request may have filled `returned` halfway, so it is granted only after success.
    if (const Result result = raiseRank(player, partner, materialUids, returned); result != Result::Evolved)
        return session.send(msg::EvolveReply, result);
    updatePartner(player, *partner);
    grant(player, returned);
    session.send(msg::EvolveReply, Result::Evolved, partner->uid, materialUids, returned.asViews());
}

const Feature kEvolving{.handlers = {{msg::Evolve, evolve}}};

} // namespace
} // namespace sandbox

// Improving one piece of equipment: strengthening raises its level, enhancing its rank.

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/Partners.h"
#include "Sandbox/world/Reward.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    Strengthen = 10620,
    StrengthenReply = 10621,
    StrengthenFully = 10622,
    StrengthenFullyReply = 10623,
    Enhance = 10625,
    EnhanceReply = 10626,
};
}

enum class StrengthenResult : u8 { Done = 1, TooPoor = 2, NoSuchItem = 3, AtHighestLevel = 4, NoEquipment = 5 };
enum class EnhanceResult : u8 {
    Done = 1,
    NoSuchItem = 2,
    NoSuchMaterial = 3,
    UnfitMaterial = 4,
    AtHighestRank = 5,
    TooPoor = 6,
    MaterialIsItem = 7,
};

// The chance that a step is a lucky one, which gains from 2 up to kLongestStep levels.
constexpr int kLuckyStepPercent = 25;
constexpr int kLongestStep = 3;

/// Takes as many steps as are allowed, paid for and wanted, and gives the level after each. Now and then a step
/// gains several levels.
StrengthenResult strengthen(Session& session, Item* item, bool once, std::vector<u16>& levels)
{
    Player& player = session.player();
    if (!item)
        return StrengthenResult::NoSuchItem;
    if (item->position() == 0)
        return StrengthenResult::NoEquipment;
    // The level of the role is the ceiling for its equipment.
    if (item->level >= player.role.level)
        return StrengthenResult::AtHighestLevel;

    u32 price = 0;
    // The coins are not taken inside the loop, so the sum so far is added to the next price before
    // it is compared. With 1000 coins and steps at 300, 400 and 500, two steps are taken for 700.
    while (item->level < player.role.level && price + item->strengthenPrice() <= player.balance(Currency::Coin)) {
        price += item->strengthenPrice();
        // A lucky step costs no more than a plain one, as the price was added before the gain is
        // known.
        const int gain = session.random().chance(kLuckyStepPercent) ? session.random().between(2, kLongestStep) : 1;
        // A lucky step stops at the ceiling: level 39 plus 3 gives 40 for a role of level 40.
        item->level = static_cast<u8>(std::min<int>(item->level + gain, player.role.level));
        levels.push_back(item->level);
        if (once)
            break;
    }
    // No levels means that even the first step was too dear; pay is then not called.
    if (levels.empty() || !player.pay(Currency::Coin, price))
        return StrengthenResult::TooPoor;
    updateTeam(player);
    return StrengthenResult::Done;
}

template <MessageId Reply>
void onStrengthen(Session& session, Reader& request)
{
    // The reply id picks the variant, so both requests share this handler: one step, or as many as
    // the coins allow.
    constexpr bool once = Reply == msg::StrengthenReply;
    const auto uid = request.get<u64>();
    std::vector<u16> levels;
    // The uid has been read before, so the second value of the request, the wearer, is read here.
    const auto result = strengthen(session, session.state<Items>().findWornBy(uid, request.get<u64>()), once, levels);
    // A failure carries just the result. On success levels has at least one entry, so front() is
    // valid; the full variant sends the whole list.
    if (result != StrengthenResult::Done)
        session.send(Reply, result);
    else if (once)
        session.send(Reply, result, uid, levels.front());
    else
        session.send(Reply, result, uid, levels);
}

/// The coins that a piece of this rank has cost in all; nothing beyond the highest rank of its star.
std::optional<u32> rankCost(const Item& item, int rank)
{
    // The cost depends on the star and the rank, which the table calls quality.
    for (const Row& row : tables().rows("item_rank.xml", "ranks|rank")) {
        if (row.get<int>("star") == item.row().get<int>("Star") && row.get<int>("quality") == rank)
            return row.get<u32>("coin");
    }
    return std::nullopt;
}

/// Half the coins of a material's levels, and a fresh piece for each of its ranks.
Reward refundFor(Item material)
{
    Reward refund;
    // Rank 2 gives two pieces back, since enhance() uses up one piece for each rank.
    if (material.rank > 0)
        refund.addItem(material.templateId, material.rank);
    // The level is lowered first, so that the price is that of the step which led up from it. For
    // level 3 these are the steps from 2 and from 1, each halved and rounded down by itself. The
    // parameter is a copy, so the real item keeps its level.
    while (material.level > 1) {
        --material.level;
        refund.coin += material.strengthenPrice() / 2;
    }
    return refund;
}

EnhanceResult payForRank(Player& player, const Item* item, const Item* material)
{
    if (!item || item->position() == 0)
        return EnhanceResult::NoSuchItem;
    if (!material)
        return EnhanceResult::NoSuchMaterial;
    if (material == item)
        return EnhanceResult::MaterialIsItem;
    // The material must go on the same position and have the same star, but need not be the same
    // piece.
    if (material->position() != item->position() || material->row().get<int>("Star") != item->row().get<int>("Star"))
        return EnhanceResult::UnfitMaterial;

    const auto next = rankCost(*item, item->rank + 1);
    if (!next)
        return EnhanceResult::AtHighestRank;
    // The table holds totals, so a rank costs the difference: with 300 for rank 2 and 700 for rank
    // 3, the step takes 400. A rank without a row counts as 0. Paying comes last, so refusals cost
    // nothing.
    return player.pay(Currency::Coin, *next - rankCost(*item, item->rank).value_or(0)) ? EnhanceResult::Done
                                                                                       : EnhanceResult::TooPoor;
}

void enhance(Session& session, Reader& request)
{
    const auto itemUid = request.get<u64>();
    const auto materialUid = request.get<u64>();
    // The request holds both uids first and then both wearers, so these two lookups must keep
    // their order.
    Item* item = session.state<Items>().findWornBy(itemUid, request.get<u64>());
    const Item* material = session.state<Items>().findWornBy(materialUid, request.get<u64>());
    if (const auto result = payForRank(session.player(), item, material); result != EnhanceResult::Done)
        return session.send(msg::EnhanceReply, result);

    // Worked out before the removal, after which material must not be used any more.
    const Reward refund = refundFor(*material);
    session.state<Items>().removeSilently(materialUid);
    ++item->rank;
    grant(session.player(), refund);
    updateTeam(session.player());
    session.send(msg::EnhanceReply, EnhanceResult::Done, itemUid, materialUid, item->level, item->rank,
                 refund.asViews());
}

const Feature kSmithy{.handlers = {{msg::Strengthen, onStrengthen<msg::StrengthenReply>},
                                   {msg::StrengthenFully, onStrengthen<msg::StrengthenFullyReply>},
                                   {msg::Enhance, enhance}}};

} // namespace
} // namespace sandbox

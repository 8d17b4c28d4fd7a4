// The team window's shortcuts: putting on the best spare equipment, and strengthening all that a partner wears.

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/Partners.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    ChainStep = 10481,
    PowerGained = 10482,
    Equipped = 10612,
    EquipBest = 10640,
    EquipBestReply = 10641,
    ReinforceAll = 10642,
    ReinforceAllReply = 10643,
};
}

enum class EquipResult : u8 { Done = 0, NoSuchPartner = 1, NotInTeam = 2, NothingBetter = 3 };
enum class ReinforceResult : u8 { Done = 1, TooPoor = 2, AtHighestLevel = 3, NothingWorn = 4, NotInTeam = 5 };

// The 1 on top makes a piece without any power still worth more than an empty position, which is
// worth 0.
u64 worth(const Item* item)
{
    return item ? 1 + powerOf(item->attack(), item->hp()) : 0;
}

/// The best piece in the bag for that position, if it beats what the partner wears.
Item* betterSpare(Items& items, u64 partnerUid, u8 position)
{
    const Item* worn = items.wornAt(partnerUid, position);
    // The search starts from the worn piece and asks for strictly more, so an equal spare never
    // replaces it. Without a worn piece, the first spare that fits wins over nothing.
    const Item* best = worn;
    for (const Item& item : items.all()) {
        // Pieces with a wearer are left out, so no other partner is stripped.
        if (!item.wearer && item.position() == position && worth(&item) > worth(best))
            best = &item;
    }
    // The loop sees the items as const; looking the winner up by uid gives the one that can be
    // changed.
    return best == worn ? nullptr : items.find(best->uid);
}

// Call this after the equipment has changed but before the team is updated. `partner` must be the
// player's own record and not a copy, or the update would not show in it.
void announceGains(Player& player, const Partner& partner)
{
    const Partner before = partner;
    updateTeam(player);
    // The chain is announced by its new value and the power by its growth: from 900 to 950 sends
    // 50. Losses and standstill are not announced.
    if (partner.enhance > before.enhance)
        player.send(msg::ChainStep, partner.enhance);
    if (partner.power > before.power)
        player.send(msg::PowerGained, partner.power - before.power);
}

void equipBest(Session& session, Reader& request)
{
    const auto uid = request.get<u64>();
    const Partner* partner = findPartner(session.player(), uid);
    if (!partner)
        return session.send(msg::EquipBestReply, EquipResult::NoSuchPartner);
    if (teamPosition(session.player(), uid) == 0)
        return session.send(msg::EquipBestReply, EquipResult::NotInTeam);

    auto& items = session.state<Items>();
    auto result = EquipResult::NothingBetter;
    for (u8 position = 1; position <= kEquipPositions; ++position) {
        // Each position is searched anew after the earlier ones were equipped, so a piece just put
        // on has a wearer and is no longer a spare.
        if (Item* item = betterSpare(items, uid, position)) {
            items.equip(*item, uid);
            session.send(msg::Equipped, true, uid, position, item->uid);
            result = EquipResult::Done;
        }
    }
    announceGains(session.player(), *partner);
    session.send(msg::EquipBestReply, result);
}

/// Always raises the lowest piece, which is what the enhance chain rewards.
ReinforceResult reinforceEvenly(Player& player, const std::vector<Item*>& pieces)
{
    if (pieces.empty())
        return ReinforceResult::NothingWorn;

    // Looks again at every call, as the lowest piece changes while levels rise; among equals the
    // first one counts. It needs at least one piece, hence the test above.
    const auto lowest = [&] { return *std::ranges::min_element(pieces, {}, &Item::level); };
    // No piece rises above the role's level. Once the lowest has reached it, all have.
    const auto canRise = [&] { return lowest()->level < player.role.level; };
    if (!canRise())
        return ReinforceResult::AtHighestLevel;

    u64 price = 0;
    // Levels of 3, 5 and 4 become 4, 5, 4, then 5, 5, 4, then 5, 5, 5, as long as the sum of the
    // prices stays within the balance.
    while (canRise() && price + lowest()->strengthenPrice() <= player.balance(Currency::Coin)) {
        // The price has to be added before the level goes up, because afterwards lowest() may be
        // another piece or ask another price.
        price += lowest()->strengthenPrice();
        ++lowest()->level;
    }
    // The coins are paid in one sum at the end. It is still 0 when the balance did not cover even
    // the first step, and that means too poor.
    return price > 0 && player.pay(Currency::Coin, static_cast<u32>(price)) ? ReinforceResult::Done
                                                                            : ReinforceResult::TooPoor;
}

void reinforceAll(Session& session, Reader& request)
{
    const auto itemUids = request.get<std::vector<u64>>();
    const auto uid = request.get<u64>();
    Player& player = session.player();

    std::vector<Item*> pieces;
    for (const u64 itemUid : itemUids) {
        // Every item has to be worn by the named partner. One that is not ends the request before
        // any level has changed.
        Item* item = session.state<Items>().findWornBy(itemUid, uid);
        if (!item)
            return fail("the player has no item {}", itemUid);
        pieces.push_back(item);
    }

    const auto result = teamPosition(player, uid) == 0 ? ReinforceResult::NotInTeam : reinforceEvenly(player, pieces);
    if (result == ReinforceResult::Done)
        announceGains(player, *findPartner(player, uid));
    // Read after the strengthening and in the order of the item uids, so the client can match both
    // lists by index. A refusal sends the levels as they stand.
    std::vector<u16> levels;
    std::ranges::transform(pieces, std::back_inserter(levels), &Item::level);
    session.send(msg::ReinforceAllReply, result, itemUids, levels);
}

const Feature kOutfitting{.handlers = {{msg::EquipBest, equipBest}, {msg::ReinforceAll, reinforceAll}}};

} // namespace
} // namespace sandbox

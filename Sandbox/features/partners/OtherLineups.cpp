// Looking at the lineup of any role.
#include "Sandbox/features/partners/OtherLineups.h"

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Items.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { View = 10442, ViewReply = 10443 };
}

// A state of the world and not of a player: publishLineup() fills it, and every session that looks
// at a role reads it.
struct PublishedLineups {
    std::map<u64, FightSide> byRole;
};

FightSide lineupOf(Session& session, u32 roleId)
{
    // Players see their own team as it is now, even when an older lineup of theirs is published.
    if (roleId == session.role().id)
        return playerSide(session.player());
    const auto& published = session.world().state<PublishedLineups>().byRole;
    if (const auto found = published.find(roleId); found != published.end())
        return found->second;
    // The role id is the seed, so looking at the same unpublished role again starts from the same
    // dice. The level is the viewer's own.
    Random dice(roleId);
    return randomSide(dice, "Traveller", session.role().level);
}

/// For show only: more and better pieces the higher the partner's level.
std::vector<Item> outfitFor(const Partner& partner)
{
    constexpr int kFirstEquipment = 20000;
    // The star starts at 2, gains one every 18 levels and stops at 5, from level 54 on.
    const int star = std::min(2 + partner.level / 18, 5);
    // One piece at first and another every 8 levels, until the positions run out.
    const int pieces = std::min<int>(1 + partner.level / 8, kEquipPositions);

    std::vector<Item> outfit;
    for (int position = 1; position <= pieces; ++position) {
        // A partner of level 20 has star 3 and three pieces, so it gets 20301, 20302 and 20303.
        // Ids without a template are passed over.
        const auto templateId = static_cast<u16>(kFirstEquipment + 100 * star + position);
        // These items belong to nobody, so the template id serves as the uid. It differs for each
        // position, which keeps the uids apart within one outfit.
        if (itemTemplate(templateId))
            outfit.push_back({.uid = templateId, .templateId = templateId, .level = static_cast<u8>(partner.level)});
    }
    return outfit;
}

// Copies the pieces, so that view() can treat real and made-up equipment alike.
std::vector<Item> wornBy(Player& player, u64 partnerUid)
{
    std::vector<Item> pieces;
    for (const Item* piece : player.state<Items>().wornBy(partnerUid))
        pieces.push_back(*piece);
    return pieces;
}

void view(Session& session, Reader& request)
{
    const auto roleId = request.get<u32>();
    request.skip<u16>();

    const FightSide side = lineupOf(session, roleId);
    std::vector<Writer> slots;
    for (const Fighter& fighter : side.fighters) {
        // Real equipment is at hand only for the viewer's own partners; the others get an outfit
        // that fits their level.
        const auto pieces =
            roleId == session.role().id ? wornBy(session.player(), fighter.partner.uid) : outfitFor(fighter.partner);
        std::vector<Writer> records;
        for (const Item& piece : pieces)
            piece.writeWorn(records.emplace_back());
        // The uid of 0 says that the records follow.
        slots.emplace_back().put(fighter.position, u64{0}, pieces | std::views::transform(&Item::uid), u16{0},
                                 fighter.partner, records);
    }
    session.send(msg::ViewReply, roleId, side.name, side.level, side.power(), slots);
}

const Feature kOtherLineups{.handlers = {{msg::View, view}}};

} // namespace

// Keeps the side as it was given and replaces an earlier one of the same role. Later changes to
// the team show only after publishing again.
void publishLineup(World& world, FightSide side)
{
    const u64 roleId = side.roleId;
    world.state<PublishedLineups>().byRole[roleId] = std::move(side);
}

} // namespace sandbox

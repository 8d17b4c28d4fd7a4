// The partners that a role starts with, their list and their details.

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Partners.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { List = 10401, ListReply = 10402, Detail = 10416, DetailReply = 10417 };
}

// The defaults describe an untrained partner, level 1 and rank 0.
struct Card {
    u32 typeId = 0;
    u16 level = 1;
    u16 rank = 0;
};

constexpr u32 kDefaultStarter = 4040;
constexpr u32 kSecondPartner = 3020;

/// By position. The third is ready to awaken.
constexpr Card kVeteranTeam[kTeamSize] = {{5010, 56, 13}, {4040, 52, 6}, {4050, 50, 9},
                                          {3010, 48, 4},  {3020, 45, 2}, {6100, 54, 21}};
constexpr Card kVeteranBench[] = {{7010, 30, 1}, {5020, 40, 5}, {14070, 42, 10}, {4060, 35, 3},
                                  {4090, 20, 0}, {3040, 24, 2}, {3050, 12, 0},   {2010, 18, 1}};
/// Untrained cards: copies for star upgrades, then material for evolving.
constexpr u32 kVeteranSpares[] = {5010, 5010, 4040, 4040, 4050, 4070, 4070, 3030, 3070, 3080,
                                  2020, 2030, 2040, 2070, 1010, 1020, 1030, 1040, 1050, 1060};

void setUpNewcomer(Player& player)
{
    // A role may name a first partner that has no template; it then gets the default one, so that
    // position 1 is filled in any case.
    const u32 chosen = player.role.firstPartner;
    player.state<Partners>().team[0] = addPartner(player, partnerTemplate(chosen) ? chosen : kDefaultStarter).uid;
    // The second partner is owned but stays out of the team.
    addPartner(player, kSecondPartner);
}

void setUpVeteran(Player& player)
{
    const auto add = [&](const Card& card) { return addPartner(player, card.typeId, card.level, card.rank).uid; };
    // The uids land in the team array in the order of the cards, so the first card stands at
    // position 1. Bench and spares are only owned.
    std::ranges::transform(kVeteranTeam, player.state<Partners>().team.begin(), add);
    std::ranges::for_each(kVeteranBench, add);
    for (const u32 typeId : kVeteranSpares)
        addPartner(player, typeId);
}

void setUpPartners(Player& player)
{
    if (player.isVeteran())
        setUpVeteran(player);
    else
        setUpNewcomer(player);
    // Runs after the team is in place, so that the partners are worked out with it.
    updatePartners(player);
}

void sendList(Session& session, Reader&)
{
    // Brings the partners up to date before they are sent, whatever has changed since the last
    // time.
    updatePartners(session.player());
    session.send(msg::ListReply, session.state<Partners>().owned | std::views::values);
}

void sendDetail(Session& session, Reader& request)
{
    // The reply has no type numbers, only values, so the client knows each one by its place in
    // this order.
    constexpr int kTypesInWireOrder[] = {11, 12, 7, 8, 9, 10, 13, 14, 15, 16, 3, 4, 5, 6};

    const auto uid = request.get<u64>();
    const Partner* partner = findPartner(session.player(), uid);
    // An unknown partner and one without a template both end up without a row and fail alike.
    const auto row = partner ? partnerTemplate(partner->typeId) : std::nullopt;
    if (!row)
        return fail("the player has no partner {}", uid);

    std::map<int, u16> values;
    for (const Row& attribute : row->rows("Atrributes|Attribute"))
        values[attribute.get<int>("Type")] = attribute.get<u16>("Value");
    session.send(msg::DetailReply, uid, [&](Writer& out) {
        // A type that the template does not list reads as 0 from the map, so the reply has 14
        // values for each partner.
        for (const int type : kTypesInWireOrder)
            out.put(values[type]);
    });
}

const Feature kRoster{
    .start = setUpPartners, .order = -90, .handlers = {{msg::List, sendList}, {msg::Detail, sendDetail}}};

} // namespace
} // namespace sandbox

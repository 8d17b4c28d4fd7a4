// The items that a role starts with, their lists, and putting equipment on.

#include "Sandbox/features/items/RestoreUses.h"
#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/Partners.h"
#include "Sandbox/world/Reward.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    Bag = 10601,
    BagReply = 10602,
    Worn = 10604,
    WornReply = 10605,
    Equip = 10611,
    EquipReply = 10612,
    UsesLeft = 10637,
    UsesLeftReply = 10638,
};
}

enum class EquipResult : u8 { Done = 1, Refused = 2, WornAlready = 5 };

// The defaults describe a fresh spare, so a row with just a template id is a piece of level 1 and
// rank 0 in the bag.
struct Piece {
    u16 templateId = 0;
    u8 level = 1;
    u8 rank = 0;
    /// The team position of its wearer; 0 in the bag.
    u8 wornAt = 0;
};

constexpr Reward::Entry kStarterItems[] = {{20204, 1}, {20102, 1}, {30101, 10}, {30102, 2}, {30201, 1}};

/// A whole suit, most of one, two pieces of one, a lone weapon; then spares to enhance with.
constexpr Piece kVeteranGear[] = {
    {20501, 40, 2, 1},
    {20502, 42, 3, 1},
    {20503, 38, 1, 1},
    {20504, 50, 5, 1},
    {20505, 36, 0, 1},
    {20506, 35, 0, 1},
    {20401, 30, 1, 2},
    {20402, 30, 0, 2},
    {20404, 36, 9, 2},
    {20405, 25, 0, 2},
    {20302, 20, 0, 3},
    {20304, 24, 2, 3},
    {20604, 45, 10, 6},
    {20704, 10},
    {20601},
    {20602, 12, 1},
    {20504},
    {20504},
    {20502},
    {20404},
    {20404},
    {20403, 8},
    {20406},
    {20301},
    {20303},
    {20304},
    {20305},
    {20306},
    {20201},
    {20204},
    {20206},
    {20101},
    {20104},
};

/// Some debris is enough to compose and some is not; one restore item of each kind is missing.
constexpr Reward::Entry kVeteranStacks[] = {
    {21401, 12},  {21402, 4},  {21403, 9},  {21404, 25}, {21405, 10}, {21406, 2}, {21504, 14}, {21604, 6}, {30001, 200},
    {30002, 120}, {30003, 15}, {30004, 5},  {30009, 6},  {30010, 3},  {30012, 4}, {30013, 2},  {30015, 5}, {30016, 1},
    {30101, 99},  {30102, 40}, {30103, 20}, {30104, 8},  {30201, 12}, {30202, 3}, {30203, 1},  {30301, 1},
};

void addAll(Items& items, std::span<const Reward::Entry> entries)
{
    for (const auto& entry : entries)
        items.add(entry.templateId, entry.count);
}

void setUpItems(Player& player)
{
    auto& items = player.state<Items>();
    // A player who is no veteran gets the starter items and wears nothing.
    if (!player.isVeteran())
        return addAll(items, kStarterItems);

    addAll(items, kVeteranStacks);
    for (const Piece& piece : kVeteranGear) {
        Item* item = items.add(piece.templateId, 1, piece.level, piece.rank);
        // Positions count from 1 and the team from 0, so wornAt 1 means team[0]. The team has to
        // be filled before this runs. The null test covers an add that gives no item.
        if (item && piece.wornAt)
            items.equip(*item, player.state<Partners>().team[piece.wornAt - 1]);
    }
    // Done once after the last piece, not for each one.
    updatePartners(player);
}

void sendBag(Session& session, Reader&)
{
    std::vector<Item> bag;
    // A wearer of 0 means that the item lies in the bag; sendWorn takes exactly the others, so the
    // two lists never share an item.
    std::ranges::copy_if(session.state<Items>().all(), std::back_inserter(bag),
                         [](const Item& item) { return !item.wearer; });
    session.send(msg::BagReply, bag);
}

void sendWorn(Session& session, Reader&)
{
    // Each worn item gets a writer of its own, because it goes out in the layout of writeWorn and
    // not in that of the bag.
    std::vector<Writer> worn;
    for (const Item& item : session.state<Items>().all()) {
        if (item.wearer)
            item.writeWorn(worn.emplace_back());
    }
    session.send(msg::WornReply, worn);
}

void equip(Session& session, Reader& request)
{
    const auto partnerUid = request.get<u64>();
    const auto position = request.get<u8>();
    const auto itemUid = request.get<u64>();
    // The request ends with the uid of the present wearer, which is read here, after the other
    // three values. The item is searched for by both its uid and that wearer.
    Item* item = session.state<Items>().findWornBy(itemUid, request.get<u64>());
    // The null test has to come first. Position 0 is refused on its own account, as items that are
    // no equipment also have position 0 and would match it. The partner must stand in the team.
    if (!item || position == 0 || item->position() != position || teamPosition(session.player(), partnerUid) == 0)
        return session.send(msg::EquipReply, EquipResult::Refused);
    // Tells a repeated request apart from a refused one, and leaves the team as it is.
    if (item->wearer == partnerUid)
        return session.send(msg::EquipReply, EquipResult::WornAlready);

    session.state<Items>().equip(*item, partnerUid);
    // Follows the change of wearer, so that the update works from the new equipment.
    updateTeam(session.player());
    session.send(msg::EquipReply, EquipResult::Done, partnerUid, position, item->uid);
}

void sendUsesLeft(Session& session, Reader&)
{
    sendRestoreUses(session.player());
}

const Feature kInventory{
    .start = setUpItems,
    .order = -80,
    .handlers = {{msg::Bag, sendBag}, {msg::Worn, sendWorn}, {msg::Equip, equip}, {msg::UsesLeft, sendUsesLeft}}};

} // namespace

void sendRestoreUses(Player& player)
{
    // Has an entry for each row of the table, also for items not used yet, whose count the map
    // creates as 0.
    std::map<u16, u8> left;
    for (const Row& row : tables().rows("item_point.xml", "data|time|times")) {
        const auto id = row.get<u16>("id");
        // With a limit of 5 and 2 used, 3 are left. This does not drop below 0 as long as use()
        // refuses what goes over the limit in the same table.
        left[id] = static_cast<u8>(row.get<u8>("times") - player.state<RestoreUses>().used[id]);
    }
    player.send(msg::UsesLeftReply, left);
}

} // namespace sandbox

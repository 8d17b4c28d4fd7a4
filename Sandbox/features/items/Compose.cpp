// Composing five spare pieces of equipment into one of the next star.

#include "Sandbox/features/commerce/Tasks.h"
#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Durations.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/Reward.h"

#include <algorithm>
#include <set>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    Compose = 13201,
    ComposeReply = 13202,
    EquipmentResults = 13204,
    Info = 13207,
    InfoReply = 13208,
    EnableTime = 13209,
    EnableTimeReply = 13210,
};
}

enum class Result : u8 { Done = 1, TooPoor = 2, CoolingDown = 3, BadSources = 5 };

constexpr u8 kEquipment = 2;
constexpr std::size_t kSources = 5;

// Both are points in time compared with now; 0 lies in the past, so it means neither lucky nor
// cooling down.
struct Cauldron {
    u32 luckyUntil = 0;
    u32 coolsUntil = 0;
};

void setUp(Player& player)
{
    // Other players keep luckyUntil at 0 and so get no coins back.
    if (player.isVeteran())
        player.state<Cauldron>().luckyUntil = player.world().now() + 3 * kHour;
}

u8 starOf(const Item& item)
{
    return item.row().get<u8>("Star");
}

/// Empty unless the uids name five different spare pieces of one star.
std::vector<Item> findSources(Items& items, const std::set<u64>& uids)
{
    std::vector<Item> sources;
    // The set has already merged repeated uids, so one piece named five times counts once and
    // falls short of kSources.
    for (const u64 uid : uids) {
        const Item* item = items.find(uid);
        // Position 0 means that it is no equipment. The first piece accepted sets the star; a
        // piece that does not fit is skipped, which shows in the final count. Copies are stored,
        // so they outlive the removal in compose().
        if (item && item->position() != 0 && !item->wearer && (sources.empty() || starOf(*item) == starOf(sources[0])))
            sources.push_back(*item);
    }
    return sources.size() == kSources ? sources : std::vector<Item>{};
}

/// It has the highest level of the sources, and their average rank.
Item melt(const std::vector<Item>& sources, Random& random)
{
    // Needs at least one source, whose star decides the choices: sources of star 2 give some piece
    // of star 3.
    std::vector<Item> choices;
    for (const Row& row : tables().rows("item.xml", "Items|Item")) {
        const Item piece{.templateId = row.get<u16>("Id")};
        if (row.get<u8>("Star") == starOf(sources[0]) + 1 && piece.position() != 0)
            choices.push_back(piece);
    }
    Item made = random.pick(choices);
    std::size_t ranks = 0;
    for (const Item& source : sources) {
        made.level = std::max(made.level, source.level);
        ranks += source.rank;
    }
    // The division drops the remainder: ranks 3, 2, 2, 1 and 1 sum to 9 and give rank 1.
    made.rank = u8(ranks / kSources);
    return made;
}

std::set<u64> readSourceUids(Reader& request)
{
    // The braces make the three reads run from left to right; as arguments in parentheses their
    // order would be open.
    const auto header = std::tuple{request.get<u8>(), request.get<u16>(), request.get<u8>()};
    if (header != std::tuple{u8{2}, u16{0}, kEquipment})
        fail("only equipment is composed here");
    const auto uids = request.get<std::vector<u64>>();
    return {uids.begin(), uids.end()};
}

void startCoolDown(Session& session)
{
    // The "cost" of this table is a number of hours. Without a row for the VIP level the old time
    // stays.
    if (const auto wait = tables().find("combine.xml", "RandomCombine|CD|CDCal", "vip", session.role().vipLevel))
        session.state<Cauldron>().coolsUntil = session.now() + wait->get<u32>("cost") * kHour;
}

void compose(Session& session, Reader& request)
{
    auto& items = session.state<Items>();
    // A reference, so the reply at the end sees the time that startCoolDown sets.
    const auto& cauldron = session.state<Cauldron>();
    const std::vector<Item> sources = findSources(items, readSourceUids(request));
    // Unfit sources are looked up as star 0, so one test for a missing price covers them too. The
    // table must have no row for star 0, as melt() reads the first source.
    const auto price =
        tables().find("combine.xml", "RandomCombine|Item|Combine", "star", sources.empty() ? 0 : starOf(sources[0]));
    if (!price)
        return session.send(msg::ComposeReply, Result::BadSources);
    if (session.now() < cauldron.coolsUntil)
        return session.send(msg::ComposeReply, Result::CoolingDown);
    const auto cost = price->get<u32>("cost");
    // The last check, because it takes the coins; an earlier refusal costs nothing.
    if (!session.player().pay(Currency::Coin, cost))
        return session.send(msg::ComposeReply, Result::TooPoor);

    const Item made = melt(sources, session.random());
    // In the lucky hours half the price comes back, rounded down: 1001 coins return 500.
    const Reward returned{.coin = session.now() < cauldron.luckyUntil ? cost / 2 : 0};
    // Safe to do after melt() has chosen, and before the new piece is added, because sources holds
    // copies.
    for (const Item& source : sources)
        items.remove(source.uid);
    items.add(made.templateId, 1, made.level, made.rank);
    grant(session.player(), returned);
    count(session.player(), Deed::Compose);
    startCoolDown(session);

    session.send(msg::ComposeReply, Result::Done);
    session.send(msg::EquipmentResults, u16{1}, made.templateId, made.count, made.level, made.rank, returned.asViews());
    session.send(msg::EnableTimeReply, cauldron.coolsUntil);
}

void sendInfo(Session& session, Reader&)
{
    // Partners are given no stars here, while the equipment list names those of 1 to 5.
    const std::vector<u8> partnerStars;
    const std::vector<u8> equipmentStars{1, 2, 3, 4, 5};
    session.send(msg::InfoReply, session.state<Cauldron>().luckyUntil,
                 std::string("Lucky hours: half the price comes back!"), partnerStars, equipmentStars);
}

void sendEnableTime(Session& session, Reader&)
{
    session.send(msg::EnableTimeReply, session.state<Cauldron>().coolsUntil);
}

const Feature kCompose{.start = setUp,
                       .handlers = {{msg::Compose, compose}, {msg::Info, sendInfo}, {msg::EnableTime, sendEnableTime}}};

} // namespace
} // namespace sandbox

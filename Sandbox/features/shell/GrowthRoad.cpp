/*
 * Lets a player claim the level milestones of growth_road.xml, each once. GrowthRoad holds the ids
 * already taken: setUp fills it for veterans, states reads it for the overview the client asks
 * for, and claim adds to it. The table decides which ids exist, the level they need and what they
 * give.
 */
#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Reward.h"

#include <set>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { States = 20601, StatesReply = 20602, Claim = 20603, ClaimReply = 20604 };
}

enum class ClaimResult : u8 { Claimed = 0, NotReached = 1, AlreadyTaken = 2 };

struct GrowthRoad {
    std::set<u8> taken;
};

void setUp(Player& player)
{
    if (player.isVeteran())
        player.state<GrowthRoad>().taken = {1, 2, 3, 4, 5, 6, 7};
}

void states(Session& session, Reader&)
{
    std::vector<std::tuple<u8, bool>> entries;
    for (const Row& road : tables().rows("growth_road.xml", "Roads|Road")) {
        const auto id = road.get<u8>("ID");
        entries.emplace_back(id, session.state<GrowthRoad>().taken.contains(id));
    }
    session.send(msg::StatesReply, entries);
}

void claim(Session& session, Reader& request)
{
    const auto id = request.get<u8>();
    const auto road = tables().find("growth_road.xml", "Roads|Road", "ID", id);
    if (!road)
        return fail("the growth road has no milestone {}", id);
    if (session.player().role.level < road->get<u16>("Unlocklv"))
        return session.send(msg::ClaimReply, id, ClaimResult::NotReached);
    // The insert is both the test and the mark. It follows the level check, so a claim made too
    // early leaves the milestone open for later.
    if (!session.state<GrowthRoad>().taken.insert(id).second)
        return session.send(msg::ClaimReply, id, ClaimResult::AlreadyTaken);
    // Paid only after the id is marked as taken, so a repeated claim leaves above and grants
    // nothing.
    grant(session.player(), readReward(road->rows("Reward"), "itemID", "itemNum"));
    session.send(msg::ClaimReply, id, ClaimResult::Claimed);
}

const Feature kGrowthRoad{.start = setUp, .handlers = {{msg::States, states}, {msg::Claim, claim}}};

} // namespace
} // namespace sandbox

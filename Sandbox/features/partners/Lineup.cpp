// Who stands where in the team.

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/Partners.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    StandUp = 10407,
    StandUpReply = 10408,
    Move = 10409,
    MoveReply = 10410,
    Team = 10411,
    TeamReply = 10412,
};
}

enum class StandUpResult : u8 { Done = 1, NoSuchPartner = 2, PositionClosed = 3, AlreadyInTeam = 4 };
enum class MoveResult : u8 { Done = 1, NobodyThere = 2, PositionClosed = 3 };

// Positions count from 1 in the messages, but the team array counts from 0. This must hold before
// a position is used as an index less 1.
bool isPosition(u8 position)
{
    return position >= 1 && position <= kTeamSize;
}

/// The role's level limits how many stand in the team, not where.
bool hasRoom(Player& player)
{
    // Each formation row whose limit the role has reached opens one place. With limits of 1, 5 and
    // 12, a role of level 10 may have two partners standing, on whichever positions.
    const auto open = std::ranges::count_if(tables().rows("formation.xml", "formation|formation"), [&](const Row& row) {
        return row.get<u16>("levellimit") <= player.role.level;
    });
    return std::ssize(teamMembers(player)) < open;
}

// Only judges and changes nothing, so standUp() can refuse without undoing anything.
StandUpResult judgeStandUp(Player& player, u8 position, u64 uid)
{
    const Partner* newcomer = findPartner(player, uid);
    if (!newcomer)
        return StandUpResult::NoSuchPartner;
    // Taking over an occupied position leaves the number of partners as it was, so only an empty
    // one needs room. The position is tested first because it is the index.
    if (!isPosition(position) || (player.state<Partners>().team[position - 1] == 0 && !hasRoom(player)))
        return StandUpResult::PositionClosed;
    // Types are compared by their base, so two forms of one partner cannot stand together. The
    // target position is left out, since whoever stands there is about to leave. A partner that
    // already stands elsewhere matches itself and is refused: changing places is what move() is
    // for.
    const bool isDouble = std::ranges::any_of(teamMembers(player), [&](const TeamMember& member) {
        return member.position != position &&
               basePartnerType(member.partner.typeId) == basePartnerType(newcomer->typeId);
    });
    return isDouble ? StandUpResult::AlreadyInTeam : StandUpResult::Done;
}

void standUp(Session& session, Reader& request)
{
    const auto position = request.get<u8>();
    const auto uid = request.get<u64>();
    Player& player = session.player();
    if (const auto result = judgeStandUp(player, position, uid); result != StandUpResult::Done)
        return session.send(msg::StandUpReply, result);

    const u64 replaced = std::exchange(session.state<Partners>().team[position - 1], uid);
    // The newcomer takes over the equipment of the one it replaces. A partner put where it already
    // stands keeps its own.
    if (replaced != uid)
        session.state<Items>().passEquipment(replaced, uid);
    // Not the team's power: that goes by position, where the client has the old partner until the reply.
    updatePartners(player);
    session.send(msg::StandUpReply, StandUpResult::Done, position, uid);
}

void move(Session& session, Reader& request)
{
    const auto from = request.get<u8>();
    const auto to = request.get<u8>();
    auto& team = session.state<Partners>().team;
    if (!isPosition(from) || !isPosition(to))
        return session.send(msg::MoveReply, MoveResult::PositionClosed);
    // One empty position is fine: the swap then moves the partner to the free place. The number in
    // the team stays the same, so the role's level needs no test.
    if (team[from - 1] == 0 && team[to - 1] == 0)
        return session.send(msg::MoveReply, MoveResult::NobodyThere);

    // Equipment is looked up by the uid of its wearer, so it follows the partner without further
    // work.
    std::swap(team[from - 1], team[to - 1]);
    session.send(msg::MoveReply, MoveResult::Done, from, to);
}

void sendTeam(Session& session, Reader&)
{
    std::vector<Writer> slots;
    for (const auto& [position, partner] : teamMembers(session.player())) {
        const auto worn = session.state<Items>().wornBy(partner.uid);
        slots.emplace_back().put(position, partner.uid, worn | std::views::transform(&Item::uid), u16{0}, u16{0});
    }
    session.send(msg::TeamReply, slots);
}

const Feature kLineup{.handlers = {{msg::StandUp, standUp}, {msg::Move, move}, {msg::Team, sendTeam}}};

} // namespace
} // namespace sandbox

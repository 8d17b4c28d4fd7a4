// The arena: the ladder, its fights, the reward boxes and the reports.

#include "Sandbox/features/arena/Ladder.h"

#include "Sandbox/features/commerce/Tasks.h"
#include "Sandbox/features/partners/OtherLineups.h"
#include "Sandbox/game/Feature.h"
#include "Sandbox/net/Single.h"
#include "Sandbox/world/Durations.h"
#include "Sandbox/world/ItemIds.h"
#include "Sandbox/world/Reward.h"

#include <algorithm>
#include <deque>

namespace sandbox {

Ladder::Ladder(Player& player)
{
    // Eleven rivals stay above a veteran, who so starts at rank 12; there must be at least that
    // many. A new player is seated behind all the rivals.
    constexpr int kAboveVeteran = 11;
    for (const Rival& rival : rivals())
        m_seats.push_back(rival.id);
    m_seats.insert(player.isVeteran() ? m_seats.begin() + kAboveVeteran : m_seats.end(), player.role.id);
}

u16 Ladder::rankOf(u32 roleId) const
{
    const auto found = std::ranges::find(m_seats, roleId);
    return found != m_seats.end() ? static_cast<u16>(found - m_seats.begin() + 1) : 0;
}

namespace {

namespace msg {
enum : MessageId {
    Ladder = 10801,
    LadderReply = 10802,
    Fight = 10804,
    FightReply = 10805,
    OpenBox = 10812,
    OpenBoxReply = 10813,
    Reports = 11501,
    ReportsReply = 11502,
    Replay = 11520,
    ReplayReply = 11521,
    UnreadReports = 11531,
};
}

// `admit` also gives `Fought` to say that the fight may begin.
enum class FightResult : u8 { Fought = 1, RankChanged = 2, NoChallenges = 3, OwnRow = 5, EmptyTeam = 6 };
enum class BoxResult : u8 { Opened = 0, NoBox = 1 };
enum class ReplayResult : u8 { Found = 1, Gone = 2 };
// Two bits: 0x80 is set when the player was the challenger, 0x40 when the challenger won. `Beaten`
// is therefore a rival's successful challenge, and `Lost` the player's failed one.
enum class Outcome : u8 { Defended = 0, Beaten = 0x40, Lost = 0x80, Won = 0xC0 };

constexpr u8 kArenaReports = 4;
constexpr u16 kFullChallenges = 15;
constexpr u32 kBadgesForWin = 20;
constexpr u32 kBadgesForLoss = 5;
constexpr u32 kCoinsPerPlace = 500;
constexpr std::size_t kReportsKept = 20;

struct Report {
    u64 uid = 0;
    Outcome outcome = Outcome::Defended;
    u32 rivalId = 0;
    u32 time = 0;
    u16 rank = 0;
    u32 badges = 0;
    /// None for a report that is older than the world: its fight is played when it is first asked for.
    std::optional<Fight> record;

    // The rival must be one that `findRival` knows. The fight itself is not written; the client
    // asks for it by `uid`.
    void write(Writer& out) const { out.put(uid, outcome, findRival(rivalId)->side.name, rivalId, time, rank, badges); }
};

struct Arena {
    /// The newest comes first.
    std::deque<Report> reports;
    u16 unread = 0;
    // Set anew by each fight: a loss takes away an unopened box, and two wins in a row still leave
    // one.
    bool boxIsDue = false;
};

u16 ownRank(Player& player)
{
    return player.state<Ladder>().rankOf(player.role.id);
}

void setUp(Player& player)
{
    // Done for new players as well, so it comes before the veteran check.
    for (const Rival& rival : rivals())
        publishLineup(player.world(), rival.side);
    player.role.arena.value = player.role.arena.maximum = kFullChallenges;
    if (!player.isVeteran())
        return;

    // A veteran's best rank starts at the current one, so `climb` pays only for places above it.
    // From rank 12, the reports below name the rivals at ranks 14, 11 and 17, newest first, as the
    // deque requires.
    const u16 rank = player.role.bestArenaRank = ownRank(player);
    const auto past = [&](Outcome outcome, u16 rivalRank, u32 hoursAgo, u32 badges) {
        World& world = player.world();
        const u32 rivalId = player.state<Ladder>().roleAt(rivalRank);
        return Report{world.newUid(), outcome, rivalId, world.now() - hoursAgo * kHour, rank, badges, {}};
    };
    player.state<Arena>() = {.reports = {past(Outcome::Defended, rank + 2, 2, kBadgesForWin),
                                         past(Outcome::Beaten, rank - 1, 30, kBadgesForLoss),
                                         past(Outcome::Defended, rank + 5, 80, kBadgesForWin)},
                             .unread = 2};
}

/// The client scrolls past the rows that cannot be challenged, so the list has none. It is short enough for the
/// own row to be in view, and at the foot of the ladder the second-last row is then the tutorial's opponent.
std::vector<u16> ranksOnShow(u16 own, u16 last)
{
    const int stride = 1 + own / 25;
    const bool isLeader = own <= 5;
    std::vector<u16> ranks;
    // The first five ranks see ranks 1 to 8. Others see three rows above their own and two below,
    // with a stride that grows by one every 25 ranks: rank 12 sees 9 to 14, and rank 60 sees 51,
    // 54, 57, 60, 63 and 66. Ranks beyond the foot are dropped, so the last player gets only four
    // rows.
    for (int row = isLeader ? 1 - own : -3; row <= (isLeader ? 8 - own : 2); ++row) {
        if (const int rank = own + row * stride; rank <= last)
            ranks.push_back(static_cast<u16>(rank));
    }
    return ranks;
}

void sendLadder(Player& player)
{
    const Ladder& ladder = player.state<Ladder>();
    const Rival self = asRival(player);
    const u16 own = ownRank(player);
    std::vector<Writer> rows;
    for (const u16 rank : ranksOnShow(own, ladder.size())) {
        // The player is not among the rivals, so the own row comes from `self`. All other seats
        // hold rivals, so `findRival` has an answer for them.
        const Rival& who = rank == own ? self : *findRival(ladder.roleAt(rank));
        rows.emplace_back().put(who.id, who.male, static_cast<u8>(who.side.level), who.title, who.side.name,
                                who.side.power(), rank, who.head);
    }
    player.send(msg::UnreadReports, kArenaReports, player.state<Arena>().unread);
    player.send(msg::LadderReply, own, rows);
}

void ladder(Session& session, Reader&)
{
    sendLadder(session.player());
}

/// Uses up a challenge, unless it refuses.
FightResult admit(Player& player, u32 roleId, u16 rank)
{
    if (roleId == player.role.id)
        return FightResult::OwnRow;
    // The client sends both role and rank, and they must still belong together. The rival check
    // also stops role 0 with a rank off the ladder, for which `roleAt` gives 0 and would match.
    if (!findRival(roleId) || player.state<Ladder>().roleAt(rank) != roleId)
        return FightResult::RankChanged;
    if (teamMembers(player).empty())
        return FightResult::EmptyTeam;
    // Last, so that no refusal costs a challenge.
    return player.spend(Stamina::Arena, 1) ? FightResult::Fought : FightResult::NoChallenges;
}

/// Takes the beaten rival's rank if that is better. Gives the places gained on the best rank so far.
u32 climb(Player& player, u16 rank)
{
    const u16 before = ownRank(player);
    // Beating someone lower on the ladder moves nobody.
    if (rank > before)
        return 0;
    player.state<Ladder>().exchange(rank, before);
    // A best rank of 0 means none yet, so a first climb counts from the current rank. With a best
    // of 12, taking rank 9 gives 3 places, worth 1500 coins in `challenge`; with a best of 8 it
    // would give none, though the seats are still exchanged.
    const u16 best = player.role.bestArenaRank != 0 ? player.role.bestArenaRank : before;
    if (rank >= best)
        return 0;
    player.setBestArenaRank(rank);
    return best - rank;
}

void challenge(Session& session, Reader& request)
{
    const auto roleId = request.get<u32>();
    const auto rank = request.get<u16>();
    Player& player = session.player();
    if (const FightResult result = admit(player, roleId, rank); result != FightResult::Fought)
        return session.send(msg::FightReply, result);

    const Fight record = fight(session.world(), playerSide(player), findRival(roleId)->side);
    count(player, Deed::ArenaFight);
    if (record.won)
        count(player, Deed::ArenaWin);
    // This must come before the report and the reply, which both read the rank after the climb.
    const u32 places = record.won ? climb(player, rank) : 0;
    const u32 coins = places * kCoinsPerPlace;
    const u32 badges = record.won ? kBadgesForWin : kBadgesForLoss;
    grant(player, {.coin = coins, .badge = badges});

    Arena& arena = session.state<Arena>();
    arena.boxIsDue = record.won;
    arena.reports.push_front({session.world().newUid(), record.won ? Outcome::Won : Outcome::Lost, roleId,
                              session.now(), ownRank(player), badges, record});
    // One report is added at a time, so dropping one is enough to keep to the limit.
    if (arena.reports.size() > kReportsKept)
        arena.reports.pop_back();
    ++arena.unread;

    session.send(msg::FightReply, FightResult::Fought, ownRank(player), badges, single(record), coins, places);
    // Sends the changed ladder and the raised unread count without the client asking.
    sendLadder(player);
}

void openBox(Session& session, Reader&)
{
    // Reading the flag clears it, so one win opens one box.
    if (!std::exchange(session.state<Arena>().boxIsDue, false))
        return session.send(msg::OpenBoxReply, BoxResult::NoBox);

    std::vector<Reward> boxes = {
        {.coin = 2000}, {.gold = 10}, {.items = {{item_id::EvolutionStone, 3}}}, {.items = {{item_id::Apple, 2}}}};
    session.random().shuffle(boxes);
    // One of the four rewards drops out at random. The player gets the last of the three that
    // remain, and the reply shows all three in that order, with the granted one at the end.
    boxes.resize(3);
    grant(session.player(), boxes.back());
    session.send(msg::OpenBoxReply, BoxResult::Opened, viewsOf(boxes));
}

void reports(Session& session, Reader& request)
{
    if (const auto kind = request.get<u8>(); kind != kArenaReports)
        return fail("there are no reports of kind {}", kind);
    Arena& arena = session.state<Arena>();
    // Cleared before the reply, which therefore carries 0.
    arena.unread = 0;
    session.send(msg::ReportsReply, kArenaReports, true, arena.reports, arena.unread);
}

void replay(Session& session, Reader& request)
{
    const auto uid = request.get<u64>();
    const auto kind = request.get<u8>();
    auto& kept = session.state<Arena>().reports;
    const auto report = std::ranges::find(kept, uid, &Report::uid);
    if (kind != kArenaReports || report == kept.end())
        return session.send(msg::ReplayReply, ReplayResult::Gone);

    // Only reports from `setUp` lack a record, and in those the rival was the challenger. So the
    // rival's side goes first, and it has to win if the outcome is `Beaten`. The decision is for
    // the next fight, so none may come between the two calls. The record is kept, and later
    // replays show the same fight.
    if (!report->record) {
        decideNextFight(session.world(), report->outcome == Outcome::Beaten);
        report->record = fight(session.world(), findRival(report->rivalId)->side, playerSide(session.player()));
    }
    session.send(msg::ReplayReply, ReplayResult::Found, single(*report->record));
}

const Feature kArena{.start = setUp,
                     .handlers = {{msg::Ladder, ladder},
                                  {msg::Fight, challenge},
                                  {msg::OpenBox, openBox},
                                  {msg::Reports, reports},
                                  {msg::Replay, replay}}};

} // namespace
} // namespace sandbox

// The tournament: eight groups that fight down to one winner each, a bracket of the eight winners, bets on them,
// and the replays of every round.

#include "Sandbox/features/arena/Tournament.h"

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Agenda.h"
#include "Sandbox/world/Rivals.h"

#include <algorithm>
#include <map>

namespace sandbox {
namespace {

namespace msg {
// A request's reply has the id after it, as History 13404 and HistoryReply 13405. NewFight,
// NewFinalist, NewStatus and ChampionReply have no such request: they are pushed as fights and
// steps go by. Enter has no reply of its own and is followed by NewFight messages instead.
enum : MessageId {
    NewFight = 13401,
    History = 13404,
    HistoryReply = 13405,
    Replay = 13406,
    ReplayReply = 13407,
    FightList = 13408,
    FightListReply = 13409,
    Sign = 13410,
    SignReply = 13411,
    Info = 13412,
    InfoReply = 13413,
    Enter = 13414,
    PosHistory = 13417,
    PosHistoryReply = 13418,
    NewFinalist = 13419,
    NewStatus = 13420,
    IsOpen = 13421,
    IsOpenReply = 13422,
    SelfRecord = 13427,
    SelfRecordReply = 13428,
    GuessInfo = 13429,
    GuessInfoReply = 13430,
    Guess = 13431,
    GuessReply = 13432,
    ChampionReply = 13434,
};
}

// These codes go out in the replies, so their numbers belong to the protocol and must not be
// renumbered.
enum class SignResult : u8 { Signed = 0, Already = 1, Closed = 2 };
enum class GuessResult : u8 { Placed = 0, TooPoor = 1, Closed = 2, Already = 3, NoSuchPlayer = 4, NoSuchAmount = 5 };
enum class ReplayResult : u8 { Found = 1, Gone = 2 };

constexpr u16 kSession = 7;
// The bracket in makeDraw pairs exactly eight group winners, as positions 1 to 8; another number
// of groups needs another table of pairs.
constexpr int kGroups = 8;
/// The player fights in this group, on this seat.
constexpr int kOwnGroup = 3;
// Counted from 0, so the player meets seat 4 in the third pair of the group.
constexpr std::size_t kOwnSeat = 5;
/// Group 1 is large enough for its history to take two pages.
constexpr std::size_t kFirstGroupSize = 32;
// Group sizes have to be powers of two: makeDraw halves the field each round and would drop a
// fighter left without a partner.
constexpr std::size_t kGroupSize = 8;
// Steps run from 0 to 23; after 23 moveOn goes back to 0, the step in which everything is decided.
constexpr u8 kSteps = 24;
constexpr u32 kFightSeconds = 3;
const std::vector<u32> kBetAmounts{1000, 5000, 20000};

// One fighter with the values he had when the draw was made. seatOf fills the fields by their
// order, so a field that is moved here has to move there too.
struct Seat {
    u32 id = 0;
    std::string name;
    bool male = true;
    u8 title = 0;
    u32 head = 0;
    u64 power = 0;
    u16 level = 0;

    void writeFighter(Writer& out) const { out.put(id, name, power, level, male, title, head); }
};

Seat seatOf(const Rival& rival)
{
    return {rival.id, rival.side.name, rival.male, rival.title, rival.head, rival.side.power(), rival.side.level};
}

// Both pointers lead to seats held in Draw::groups, so a round is usable only while that draw
// lives. atkWon speaks of this round's attacker, who is not the same player in each round of a
// match that changes sides.
struct Round {
    const Seat* atk = nullptr;
    const Seat* def = nullptr;
    u64 uid = 0;
    bool atkWon = false;
};

/// One match; its step is the round, 1 being the final of a group or of the bracket.
struct Match {
    u8 round = 0;
    // 1 to 8, or 0 for a match of the bracket.
    u8 group = 0;
    /// The earliest first.
    std::vector<Round> rounds;
    const Seat* winner = nullptr;
    // The bracket position that the winner takes, 9 to 15; it stays 0 for a group match.
    u8 position = 0;

    // The first round is enough, since a change of sides swaps the same two players. It needs at
    // least one round, which play always adds.
    bool involves(u32 roleId) const { return rounds.front().atk->id == roleId || rounds.front().def->id == roleId; }

    /// Entry 0 of each list is the latest round.
    void write(Writer& out) const
    {
        // The lists are all written from this one reversed copy, so the same index in each of them
        // means the same round.
        std::vector<Round> latestFirst(rounds.rbegin(), rounds.rend());
        // Turns a getter into a writer of one list: the count in 16 bits, then that field of each
        // round. The writers refer to latestFirst, so they must run before write returns.
        const auto each = [&](auto field) {
            return [&, field](Writer& list) {
                list.put(u16(latestFirst.size()));
                for (const Round& entry : latestFirst)
                    list.put(field(entry));
            };
        };
        // The order is the message layout: the round and group numbers stand between the lists of
        // powers and those of looks, and atkWon closes the match.
        out.put(each([](const Round& r) { return r.atk->name; }), each([](const Round& r) { return r.def->name; }),
                each([](const Round& r) { return r.uid; }), each([](const Round& r) { return r.atk->id; }),
                each([](const Round& r) { return r.def->id; }), each([](const Round& r) { return r.atk->power; }),
                each([](const Round& r) { return r.def->power; }), round, group,
                each([](const Round& r) { return r.atk->male; }), each([](const Round& r) { return r.def->male; }),
                each([](const Round& r) { return r.atk->title; }), each([](const Round& r) { return r.def->title; }),
                each([](const Round& r) { return r.atk->head; }), each([](const Round& r) { return r.def->head; }),
                each([](const Round& r) { return r.atkWon; }));
    }
};

/// The stronger wins. A match of two rounds stands at 1:1; in one of three the players change sides for the second
/// round, which the loser takes.
Match play(const Seat& first, const Seat& second, u8 round, u8 group, u64 firstUid, int rounds, u32 loserId = 0)
{
    const u32 champion = tournamentChampion();
    // The champion beats anyone, even as loserId; next loserId loses; only then does power decide,
    // and a tie goes to the first seat. With powers of 500 each and no forced loser the first
    // wins, but with the first as loserId the second does.
    const bool firstWins =
        first.id == champion ||
        (second.id != champion && (second.id == loserId || (first.id != loserId && first.power >= second.power)));
    const Seat& winner = firstWins ? first : second;
    Match match{.round = round, .group = group, .winner = &winner};
    const auto add = [&](const Seat& atk, const Seat& def, bool atkWon) {
        // Rounds are numbered on from firstUid: a match that starts at 300020 and has three rounds
        // uses 300020, 300021 and 300022.
        match.rounds.push_back({&atk, &def, firstUid + match.rounds.size(), atkWon});
    };
    if (rounds == 1) {
        add(first, second, &winner == &first);
    } else if (rounds == 2) {
        // The loser takes the first round and the winner the second, so the last round agrees with
        // who goes on.
        add(first, second, &winner != &first);
        add(first, second, &winner == &first);
    } else {
        add(first, second, &winner == &first);
        // The second seat attacks here, so a true atkWon when the first seat wins the match gives
        // this round to the loser. The match ends 2:1.
        add(second, first, &winner == &first);
        add(first, second, &winner == &first);
    }
    return match;
}

/// Everything that was fought, for the player's view of it.
struct Draw {
    std::vector<std::vector<Seat>> groups;
    /// Per group, by round: the final first.
    std::vector<std::vector<Match>> groupMatches;
    /// Positions 1 to 15.
    std::map<u8, const Seat*> positions;
    /// By the position that the winner takes, 9 to 15.
    std::map<u8, Match> finals;
};

// Fills all groups first, then plays them out, then plays the bracket from the group winners.
// Matches and positions point to the seats, so the seats must not change place once the second
// loop has begun. Moving a Draw keeps those pointers good, while a copy would still point into the
// original. Without ownSeat a rival takes the player's place.
Draw makeDraw(Player& player, bool ownSeat)
{
    Draw draw;
    std::size_t next = 0;
    for (int group = 1; group <= kGroups; ++group) {
        const std::size_t size = group == 1 ? kFirstGroupSize : kGroupSize;
        std::vector<Seat> seats;
        for (std::size_t seat = 0; seat < size; ++seat)
            seats.push_back(group == kOwnGroup && seat == kOwnSeat && ownSeat ? seatOf(asRival(player))
                                                                              : seatOf(rivals().at(next++)));
        draw.groups.push_back(std::move(seats));
    }
    for (int group = 1; group <= kGroups; ++group) {
        const std::vector<Seat>& seats = draw.groups[std::size_t(group - 1)];
        std::vector<const Seat*> standing;
        standing.reserve(seats.size());
        for (const Seat& seat : seats)
            standing.push_back(&seat);
        std::vector<Match> matches;
        u8 round = 0;
        // Counts the rounds needed to get down to one: 5 for 32 fighters, 3 for 8. The loop below
        // counts down from there, so the final is round 1.
        for (std::size_t left = standing.size(); left > 1; left /= 2)
            ++round;
        // The index runs on through all rounds of the group, which keeps the ids of its matches
        // apart.
        for (int index = 0; standing.size() > 1; --round) {
            std::vector<const Seat*> winners;
            for (std::size_t pair = 0; pair + 1 < standing.size(); pair += 2, ++index) {
                // Match 2 of group 3 starts at 300020. The largest group plays 31 matches, so its
                // ids end far below the next group's 100'000, and the gap of 10 leaves room for up
                // to three rounds.
                const u64 uid = u64(group) * 100'000 + u64(index) * 10;
                // The player wins the first match and loses the next.
                const u32 loser = round <= 2 ? player.role.id : 0;
                // The index makes the matches take turns at one, two and three rounds.
                matches.push_back(
                    play(*standing[pair], *standing[pair + 1], round, u8(group), uid, 1 + index % 3, loser));
                winners.push_back(matches.back().winner);
            }
            standing = winners;
        }
        // Matches were added from the first round to the final; the history wants the final first.
        // A stable sort keeps the order of the pairs within a round.
        std::ranges::stable_sort(matches, {}, &Match::round);
        draw.positions[u8(group)] = standing.front();
        draw.groupMatches.push_back(std::move(matches));
    }
    // Entry 0 gives the pair that fights for position 9, entry 6 the pair for 15. Each pair names
    // lower positions, so going upwards finds both winners already set; at would throw otherwise.
    // The winners of groups 1 and 2 meet for 9, then 9 meets 11 for 13, and 13 meets 14 for 15.
    constexpr std::pair<u8, u8> kPairs[] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 11}, {10, 12}, {13, 14}};
    for (u8 position = 9; position <= 15; ++position) {
        const auto [first, second] = kPairs[position - 9];
        const u8 round = position <= 12 ? 3 : position <= 14 ? 2 : 1;
        const Seat& a = *draw.positions.at(first);
        const Seat& b = *draw.positions.at(second);
        Match match = play(a, b, round, 0, 1'000'000 + u64(position) * 10, 3);
        // A final match goes to three won rounds.
        const Seat& loser = match.winner == &a ? b : a;
        // The winner loses an added opening round and takes an added closing one, which turns the
        // 2:1 from play into 3:2.
        match.rounds.insert(match.rounds.begin(), {match.winner, &loser, match.rounds.front().uid + 5, false});
        match.rounds.push_back({match.winner, &loser, match.rounds.front().uid + 6, true});
        match.position = position;
        draw.finals[position] = match;
        draw.positions[position] = match.winner;
    }
    return draw;
}

/// The highest position decided by the end of the step, and whether the step decides the next few.
u8 decidedUpTo(u8 step)
{
    // Step 0 follows the last step, so it counts as finished, not as the beginning.
    if (step == 0 || step >= kSteps)
        return 15;
    if (step < 18)
        return 0;
    // Each result appears in the step after its fights: the group winners 1 to 8 from step 18,
    // positions 9 to 12 from 20 and 13 to 14 from 22. Position 15 waits for step 0.
    return step < 20 ? 8 : step < 22 ? 12 : 14;
}

// The draw is made once, with the state, and later steps only reveal more of it. Pointers to its
// matches therefore stay good across steps.
struct Tournament {
    explicit Tournament(Player& player) : draw(makeDraw(player, true)) {}

    TournamentPlan plan;
    Draw draw;
    /// The pushes planned for the step, which a new step forgets.
    int generation = 0;
    /// Whether the steps move on by themselves.
    bool scheduled = false;
};

Tournament& tournamentOf(Player& player)
{
    return player.state<Tournament>();
}

// 0 means that the player has no group to show: not signed up, or still in the sign-up step.
u8 ownGroup(const Tournament& state)
{
    return state.plan.isSigned && (state.plan.step >= 2 || state.plan.step == 0) ? kOwnGroup : 0;
}

void writePosition(Writer& out, u8 position, const Seat& seat)
{
    out.put(seat.id, seat.name, seat.male, seat.title, seat.head, position);
}

void sendInfo(Player& player)
{
    const Tournament& state = tournamentOf(player);
    std::vector<Writer> finalists;
    // The map runs in order of position, so the finalists are listed from 1 upwards.
    for (const auto& [position, seat] : state.draw.positions) {
        if (position <= decidedUpTo(state.plan.step))
            writePosition(finalists.emplace_back(), position, *seat);
    }
    // The earlier champion is shown under the name of this draw's own winner.
    const std::string champion = state.plan.hadChampion ? state.draw.positions.at(15)->name : "";
    player.send(msg::InfoReply, state.plan.step, state.plan.endsAt, kSession, state.plan.isSigned, finalists, champion,
                ownGroup(state), state.plan.autoSign);
}

/// Tells the player what has been decided while the step ran.
void pushDecided(Player& player, u8 before, u8 after)
{
    const Tournament& state = tournamentOf(player);
    // Only the positions that are new since the earlier step go out: from 8 to 12 that is 9, 10,
    // 11 and 12.
    for (u8 position = u8(before + 1); position <= after; ++position) {
        Writer finalist;
        writePosition(finalist, position, *state.draw.positions.at(position));
        player.send(msg::NewFinalist, finalist);
    }
    // The champion's message needs his family, which a Seat does not hold, so he is looked up
    // again; if he is not found, none is sent.
    const Rival* who = findRival(state.draw.positions.at(15)->id);
    if (after == 15 && before < 15 && who) {
        player.send(msg::ChampionReply, who->id, who->side.name, who->title, who->head, who->side.power(), who->family);
    }
}

void moveOn(Player& player, int generation);

// Raising the generation disarms the timers and the fights planned before, as they compare their
// own number when they fire. An end that has passed, or an end of 0, sets no timer, which also
// keeps the unsigned subtraction from wrapping.
void schedule(Player& player)
{
    Tournament& state = tournamentOf(player);
    const int generation = ++state.generation;
    const u32 now = player.world().now();
    if (state.plan.endsAt > now)
        later(player.world(), state.plan.endsAt - now, [&player, generation] { moveOn(player, generation); });
}

void enterStep(Player& player, u8 step, u32 endsAt)
{
    Tournament& state = tournamentOf(player);
    // Has to be read before the step is overwritten, or nothing would ever look newly decided.
    const u8 before = decidedUpTo(state.plan.step);
    // Only coming from another step opens a new sign-up; setting step 1 again keeps the player's
    // entry and bet.
    const bool newSignUp = step == 1 && state.plan.step != 1;
    state.plan.step = step;
    state.plan.endsAt = endsAt;
    if (newSignUp) {
        state.plan.isSigned = state.plan.autoSign;
        state.plan.betRoleId = state.plan.betCoin = 0;
    }
    player.send(msg::NewStatus, step, endsAt);
    // Going from step 19 to 20 pushes positions 9 to 12, and from 23 to 0 the champion. Going
    // back, as from 0 to 18, decides less than before and pushes nothing. The status goes first,
    // then the results.
    if (const u8 after = decidedUpTo(step); step != 1 && after > before)
        pushDecided(player, before, after);
    schedule(player);
}

void moveOn(Player& player, int generation)
{
    Tournament& state = tournamentOf(player);
    // A timer from an earlier step still fires; without this test it would skip the present step.
    if (generation != state.generation)
        return;
    const u8 step = state.plan.step + 1 >= kSteps ? 0 : u8(state.plan.step + 1);
    // The new end counts from the old end, not from now, so a late timer does not shift the
    // schedule. Step 0 has no end and so no timer: the tournament rests there until a step is set.
    enterStep(player, step, step == 0 ? 0 : state.plan.endsAt + tournamentStepSeconds(step));
}

// A client that asks as a step ends hears of the next one.
void info(Session& session, Reader&)
{
    Tournament& state = tournamentOf(session.player());
    // Moves on by one step at most per request. Passing the current generation makes moveOn accept
    // the call, and the schedule call inside it then cancels the timer still waiting for the same
    // end.
    if (state.scheduled && state.plan.endsAt != 0 && state.plan.endsAt <= session.now())
        moveOn(session.player(), state.generation);
    sendInfo(session.player());
}

void isOpen(Session& session, Reader&)
{
    session.send(msg::IsOpenReply, tournamentOf(session.player()).plan.canEnter);
}

void sign(Session& session, Reader&)
{
    TournamentPlan& plan = tournamentOf(session.player()).plan;
    // Closed is tested first, so outside the sign-up step even a player who has signed gets
    // Closed.
    if (plan.step != 1)
        return session.send(msg::SignReply, SignResult::Closed);
    if (plan.isSigned)
        return session.send(msg::SignReply, SignResult::Already);
    plan.isSigned = true;
    session.send(msg::SignReply, SignResult::Signed);
}

const std::vector<Match>* matchesOf(const Tournament& state, u8 group)
{
    if (group < 1 || group > kGroups)
        return nullptr;
    return &state.draw.groupMatches[group - 1];
}

/// A group's matches once it has fought, or the decided matches of the bracket for group 0.
std::vector<const Match*> historyOf(const Tournament& state, u8 group)
{
    std::vector<const Match*> shown;
    const u8 step = state.plan.step;
    if (group == 0) {
        for (const auto& [position, match] : state.draw.finals) {
            if (position <= decidedUpTo(step))
                shown.push_back(&match);
        }
        // Brings the final to the front: positions 15, 13, 14, 9, 10, 11, 12 once all are decided.
        std::ranges::stable_sort(shown, {}, &Match::round);
        return shown;
    }
    // Group n fights in step 2n + 1 and shows its matches from the step after: group 1 fights in
    // step 3 and shows from 4, group 8 fights in 17 and shows from 18.
    const bool fought = step == 0 || step >= 18 || step > 2 * group + 1;
    if (const auto* matches = matchesOf(state, group); matches && fought) {
        for (const Match& match : *matches)
            shown.push_back(&match);
    }
    return shown;
}

void history(Session& session, Reader& request)
{
    request.skip<u8>();
    const auto group = request.get<u8>();
    const auto offset = request.get<u16>();
    const auto count = request.get<u16>();
    if (group > kGroups)
        return fail("there is no tournament group {}", group);
    const auto all = historyOf(tournamentOf(session.player()), group);
    std::vector<Writer> page;
    // An offset past the end or a count of 0 gives an empty page, not a failure.
    for (std::size_t index = offset; index < all.size() && page.size() < count; ++index)
        all[index]->write(page.emplace_back());
    // The round of the match just before this page, or 0 if there is none. For group 1 and offset
    // 15 that is match 14, the last of round 4.
    const u8 lastStep = offset > 0 && offset <= all.size() ? all[offset - 1]->round : 0;
    session.send(msg::HistoryReply, lastStep, group, page);
}

void fightList(Session& session, Reader& request)
{
    const auto group = request.get<u8>();
    const Tournament& state = tournamentOf(session.player());
    if (group < 1 || group > kGroups)
        return fail("there is no tournament group {}", group);
    std::vector<Writer> players;
    for (const Seat& seat : state.draw.groups[group - 1])
        seat.writeFighter(players.emplace_back());
    session.send(msg::FightListReply, group, players);
}

const Round* findRound(const Tournament& state, u64 uid)
{
    // The match is taken by reference because the result points into it; a copy would leave the
    // pointer dangling.
    const auto inMatch = [uid](const Match& match) -> const Round* {
        const auto found = std::ranges::find(match.rounds, uid, &Round::uid);
        return found != match.rounds.end() ? &*found : nullptr;
    };
    for (const auto& matches : state.draw.groupMatches) {
        for (const Match& match : matches) {
            if (const Round* round = inMatch(match))
                return round;
        }
    }
    for (const auto& [position, match] : state.draw.finals) {
        if (const Round* round = inMatch(match))
            return round;
    }
    return nullptr;
}

// The player fights with his present side, not the values in his seat. Any other id must be known
// to findRival, whose result is used without a test.
FightSide sideOf(Player& player, u32 roleId)
{
    if (roleId == player.role.id)
        return playerSide(player);
    return findRival(roleId)->side;
}

void replay(Session& session, Reader& request)
{
    const auto uid = request.get<u64>();
    const Round* round = findRound(tournamentOf(session.player()), uid);
    if (!round)
        return session.send(msg::ReplayReply, ReplayResult::Gone);
    // Rounds keep only their outcome, so the fight is fought anew at each request. The outcome has
    // to be set before the call to fight, so that the replay ends as the history says.
    decideNextFight(session.world(), round->atkWon);
    const Fight result =
        fight(session.world(), sideOf(session.player(), round->atk->id), sideOf(session.player(), round->def->id));
    session.send(msg::ReplayReply, ReplayResult::Found, result);
}

void posHistory(Session& session, Reader& request)
{
    const auto position = request.get<u8>();
    const Tournament& state = tournamentOf(session.player());
    const auto found = state.draw.finals.find(position);
    if (found == state.draw.finals.end())
        return fail("there is no final match {}", position);
    // A copy, since cutting rounds off the stored match would lose them for good. The three that
    // stay have the later winner behind at 1:2.
    Match match = found->second;
    // A match that is still being fought has played three rounds so far.
    if (position > decidedUpTo(state.plan.step))
        match.rounds.resize(3);
    session.send(msg::PosHistoryReply, position, match, state.plan.endsAt);
}

/// The matches of the group or of the bracket round that the step fights.
std::vector<const Match*> fightingNow(const Tournament& state)
{
    std::vector<const Match*> shown;
    const u8 step = state.plan.step;
    // The odd steps 3 to 17 belong to groups 1 to 8: step 7 gives (7 - 1) / 2 = 3. Steps in which
    // nobody fights return an empty list.
    if (step >= 3 && step <= 17 && step % 2 == 1) {
        if (const auto* matches = matchesOf(state, u8((step - 1) / 2))) {
            // The matches are stored with the final first, so going backwards shows the early
            // rounds first and ends with the final.
            for (auto match = matches->rbegin(); match != matches->rend(); ++match)
                shown.push_back(&*match);
        }
    } else if (step == 19 || step == 21 || step == 23) {
        const u8 first = step == 19 ? 9 : step == 21 ? 13 : 15;
        const u8 last = step == 19 ? 12 : step == 21 ? 14 : 15;
        for (u8 position = first; position <= last; ++position)
            shown.push_back(&state.draw.finals.at(position));
    }
    return shown;
}

/// The fights of the step come one every few seconds.
void enter(Session& session, Reader&)
{
    Player& player = session.player();
    Tournament& state = tournamentOf(player);
    const int generation = state.generation;
    u32 delay = 0;
    for (const Match* match : fightingNow(state)) {
        // The delay adds up: the first fight comes after 3 seconds, the second after 6. The 31
        // matches of group 1 take 93 seconds, within the 300 of a fighting step. Once the step
        // changes, the fights left over stay silent.
        later(player.world(), delay += kFightSeconds, [&player, match, generation] {
            if (tournamentOf(player).generation == generation)
                player.send(msg::NewFight, *match);
        });
    }
}

void selfRecord(Session& session, Reader&)
{
    const Tournament& state = tournamentOf(session.player());
    std::vector<Writer> records;
    const u32 own = session.player().role.id;
    if (ownGroup(state) != 0) {
        // Takes in group matches only, and historyOf holds them back until group 3 has fought, so
        // from step 8 on.
        for (const Match* match : historyOf(state, kOwnGroup)) {
            if (match->involves(own))
                match->write(records.emplace_back());
        }
    }
    session.send(msg::SelfRecordReply, records);
}

void guessInfo(Session& session, Reader&)
{
    const TournamentPlan& plan = tournamentOf(session.player()).plan;
    session.send(msg::GuessInfoReply, plan.betCoin, plan.betRoleId, kBetAmounts);
}

// The payment comes last, so a refused bet costs nothing. One bet is allowed per tournament, in
// step 18 alone, on one of the eight group winners; betRoleId 0 stands for no bet.
GuessResult placeBet(Player& player, u32 coin, u32 roleId)
{
    Tournament& state = tournamentOf(player);
    if (state.plan.step != 18)
        return GuessResult::Closed;
    if (state.plan.betRoleId != 0)
        return GuessResult::Already;
    const bool isFinalist = std::ranges::any_of(
        state.draw.positions, [roleId](const auto& entry) { return entry.first <= 8 && entry.second->id == roleId; });
    if (!isFinalist)
        return GuessResult::NoSuchPlayer;
    if (std::ranges::find(kBetAmounts, coin) == kBetAmounts.end())
        return GuessResult::NoSuchAmount;
    if (!player.pay(Currency::Coin, coin))
        return GuessResult::TooPoor;
    state.plan.betRoleId = roleId;
    state.plan.betCoin = coin;
    return GuessResult::Placed;
}

void guess(Session& session, Reader& request)
{
    const auto coin = request.get<u32>();
    const auto roleId = request.get<u32>();
    session.send(msg::GuessReply, placeBet(session.player(), coin, roleId));
}

// The schedule moves on by itself only once a test has set a step.
void setUp(Player& player)
{
    Tournament& state = tournamentOf(player);
    // Only the shown end is set and no timer starts; info leaves the step alone too while
    // scheduled is false.
    state.plan.endsAt = player.world().now() + tournamentStepSeconds(state.plan.step);
}

const Feature kTournament{.start = setUp,
                          .handlers = {{msg::Info, info},
                                       {msg::IsOpen, isOpen},
                                       {msg::Sign, sign},
                                       {msg::History, history},
                                       {msg::FightList, fightList},
                                       {msg::Replay, replay},
                                       {msg::PosHistory, posHistory},
                                       {msg::Enter, enter},
                                       {msg::SelfRecord, selfRecord},
                                       {msg::GuessInfo, guessInfo},
                                       {msg::Guess, guess}}};

} // namespace

TournamentPlan& tournamentPlan(Player& player)
{
    return tournamentOf(player).plan;
}

u32 tournamentStepSeconds(u8 step)
{
    constexpr u32 kSignUpSeconds = 2 * 86'400;
    constexpr u32 kBetSeconds = 3'600;
    constexpr u32 kWaitSeconds = 600;
    constexpr u32 kFightingSeconds = 300;
    if (step == 1)
        return kSignUpSeconds;
    if (step == 18)
        return kBetSeconds;
    // From step 3 on the odd steps are the fighting ones and the even ones the waits between them.
    // Step 1 is odd as well, so it has to be caught above.
    return step % 2 == 1 ? kFightingSeconds : kWaitSeconds;
}

void setTournamentStep(Player& player, u8 step, u32 endsAt)
{
    tournamentOf(player).scheduled = true;
    enterStep(player, step, endsAt);
}

u32 tournamentChampion()
{
    // The first rival also gets the first seat of group 1, so he takes positions 1, 9, 13 and 15.
    // The list must not be empty.
    return rivals().front().id;
}

} // namespace sandbox

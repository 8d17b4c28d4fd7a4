// The guild battle: its stages, the sign-up, the two families' participants, inspecting and attacking, the all-in,
// the logs and replays, and the result.

#include "Sandbox/features/family/GuildBattle.h"

#include "Sandbox/features/family/Guilds.h"
#include "Sandbox/game/Feature.h"
#include "Sandbox/net/Single.h"
#include "Sandbox/world/Fight.h"

#include <algorithm>

namespace sandbox {

namespace {

namespace msg {
// Replies are numbered one above their request. RoleChanged is the exception: it is pushed by
// attack and allIn whenever a participant has changed.
enum : MessageId {
    BattleInfo = 20703,
    BattleInfoReply = 20704,
    RoleChanged = 20706,
    Inspect = 20707,
    InspectReply = 20708,
    Attack = 20709,
    AttackReply = 20710,
    AllIn = 20711,
    AllInReply = 20712,
    Log = 20713,
    LogReply = 20714,
    Replay = 20715,
    ReplayReply = 20716,
    Sign = 20717,
    SignReply = 20718,
    Show = 20719,
    ShowReply = 20720,
};
}

constexpr u8 kDone = 0;
constexpr u32 kHour = 3600;
// Sent to the client as the upper limits. What is left is counted down in GuildBattle, whose
// defaults are the same 3 and 2, so change them together.
constexpr u8 kMaxAttacks = 3;
constexpr u8 kMaxInspections = 2;
constexpr u32 kAllInCoolDown = 300;
// With the limit in attack, a rival at full health takes two hits, 100 to 70 to 40, and is then
// refused as too weak.
constexpr u8 kHitDamage = 30;

// The values index kStageHours and their order is the cycle that battleOf walks, with AllIn
// wrapping round to Result.
enum class Stage : u8 { Result = 0, SignUp = 1, Matching = 2, Fight = 3, AllIn = 4 };
enum class SignResult : u8 { NotAllowed = 1, Already = 2, Closed = 3 };
enum class InspectResult : u8 { NotNow = 1, NoneLeft = 2, Known = 3, NotRival = 4, NotAllowed = 5 };
enum class AttackResult : u8 { NotNow = 1, NoneLeft = 2, TooWeak = 3, NotRival = 4 };
enum class AllInResult : u8 { NotNow = 1, NoAction = 2, Fallen = 3, CoolingDown = 4, NotRival = 5 };
enum class ReplayResult : u8 { Gone = 1 };

constexpr const char* kRivals[] = {"Grim Tusk",  "Ash Vane",  "Kell Stone", "Mira Frost",
                                   "Oren Blade", "Pike Dusk", "Rhea Thorn", "Sable Moon"};

Guild* ownGuild(Player& player)
{
    return player.world().state<Guilds>().of(player.role.id);
}

/// Both sides, once the family has a rival.
void fill(Player& player, GuildBattle& battle)
{
    // Builds the sides once and then keeps them, so damage and energy won survive later calls. The
    // flag is cleared when a new sign-up opens and by setGuildBattle.
    if (battle.filled)
        return;
    battle.filled = true;
    battle.own.clear();
    battle.rivals.clear();
    const Guild* guild = ownGuild(player);
    if (!guild)
        return;
    u8 pos = 1;
    for (const GuildMember& member : guild->members) {
        // Starting values vary by position so that the rows differ. Position 1 gets 93 health,
        // position 5 gets 65 and position 6 gets 98, as the remainder wraps at 40.
        battle.own.push_back({.pos = pos,
                              .roleId = member.roleId,
                              .familyId = guild->id,
                              .name = member.name,
                              .level = member.level,
                              .unveiled = true,
                              .hp = u8(100 - (pos * 7) % 40),
                              .energyGot = u8(pos % 3),
                              .score = 10u * pos});
        ++pos;
    }
    pos = 1;
    for (const char* name : kRivals) {
        // Some rivals are set up to meet the refusals: the second has no energy and counts as
        // fallen in allIn, the third at 50 health is too weak to attack, and the fourth at 51 can
        // be hit just once. They start veiled, unlike the own side.
        battle.rivals.push_back({.pos = pos,
                                 .roleId = 9000u + pos,
                                 .familyId = kRivalFamily,
                                 .name = name,
                                 .level = u16(30 + pos * 3),
                                 .hp = u8(pos == 3   ? 50
                                          : pos == 4 ? 51
                                                     : 100),
                                 .energyOwned = u8(pos == 2 ? 0 : 3),
                                 .energyGot = u8(pos % 2),
                                 .score = 12u * pos});
        ++pos;
    }
    const u32 now = player.world().now();
    // One win for each side, ten and five minutes ago. Each line gets a fresh uid, by which replay
    // finds it. The assignment drops the lines of the battle before.
    battle.logs = {{now - 600, guild->members.front().name, kRivals[0], player.world().newUid(), true},
                   {now - 300, kRivals[1], guild->members.back().name, player.world().newUid(), true}};
}

/// The energy that a side has won, which is its score.
unsigned scoreOf(const std::vector<BattleParticipant>& side)
{
    unsigned total = 0;
    // Adds up energyGot and not the participants' score field. Eight rivals start with 4 in all,
    // and an own side of three with 1 + 2 + 0 = 3.
    for (const BattleParticipant& one : side)
        total += one.energyGot;
    return total;
}

/// The length of each stage, as the family table has it.
constexpr u32 kStageHours[] = {12, 36, 2, 20, 2};

/// The battle, with the stages that have ended since it was last looked at passed.
GuildBattle& battleOf(Session& session)
{
    auto& battle = session.state<GuildBattle>();
    // An end of 0 marks a battle that has not been looked at yet. It starts in the default sign-up
    // stage with five hours to go.
    if (battle.stageEnd == 0)
        battle.stageEnd = session.now() + 5 * kHour;
    // The client asks in the stage's last second.
    while (battle.stageEnd <= session.now() + 1) {
        battle.stage = u8((battle.stage + 1) % std::size(kStageHours));
        // Added to the old end rather than to the current time, so a late look does not shift the
        // schedule. Three hours after sign-up ended, the loop has passed the 2 hours of Matching
        // and stands in Fight with 19 hours left.
        battle.stageEnd += kStageHours[battle.stage] * kHour;
        // A new sign-up starts the next battle. Clearing filled makes the next fill rebuild both
        // sides.
        if (Stage(battle.stage) == Stage::SignUp) {
            battle.signedUp = false;
            battle.joined = false;
            battle.rivalId = 0;
            battle.rivalName.clear();
            battle.filled = false;
        }
    }
    return battle;
}

// The pointer leads into the vector, so it is good only until the side is rebuilt or an entry is
// erased. It is null for an unknown role.
BattleParticipant* find(std::vector<BattleParticipant>& side, u32 roleId)
{
    const auto found = std::ranges::find(side, roleId, &BattleParticipant::roleId);
    return found == side.end() ? nullptr : &*found;
}

std::vector<BattleLogLine> logsOf(const GuildBattle& battle, const std::string& name)
{
    std::vector<BattleLogLine> logs;
    // Log lines hold names and no role ids, so participants are matched by name, whether they
    // attacked or defended.
    std::ranges::copy_if(battle.logs, std::back_inserter(logs),
                         [&](const BattleLogLine& line) { return line.attacker == name || line.defender == name; });
    return logs;
}

void writeSide(Writer& out, const GuildBattle& battle, const std::vector<BattleParticipant>& side)
{
    out.put(u16(side.size()));
    for (const BattleParticipant& one : side)
        one.write(out, logsOf(battle, one.name));
}

void sendRole(Session& session, const GuildBattle& battle, const BattleParticipant& role)
{
    session.send(msg::RoleChanged, [&](Writer& out) { role.write(out, logsOf(battle, role.name)); });
}

void battleInfo(Session& session, Reader&)
{
    GuildBattle& battle = battleOf(session);
    const bool rival = battle.rivalId != 0;
    if (rival)
        fill(session.player(), battle);
    // A finished battle is lost by the side that won less energy.
    if (rival && battle.stage == u8(Stage::Result))
        battle.lost = scoreOf(battle.own) < scoreOf(battle.rivals);
    const u32 now = session.now();
    // Both differences are unsigned, so a time already past must give 0 instead of wrapping to a
    // huge number. The cool-down is at most 300 seconds and fits the u16.
    const u32 left = battle.stageEnd > now ? battle.stageEnd - now : 0;
    const u16 coolDown = u16(battle.nextAllIn > now ? battle.nextAllIn - now : 0);
    // The order of the fields is the layout of the reply. Without a rival both sides are written
    // as empty lists, even if show has filled them.
    session.send(
        msg::BattleInfoReply, battle.stage, left, u8(battle.signedUp), battle.rivalId, battle.rivalName, battle.attacks,
        battle.inspections, kMaxAttacks, kMaxInspections,
        [&](Writer& out) { writeSide(out, battle, rival ? battle.own : std::vector<BattleParticipant>{}); },
        [&](Writer& out) { writeSide(out, battle, rival ? battle.rivals : std::vector<BattleParticipant>{}); },
        u8(battle.lost), coolDown, u8(battle.joined));
}

void signUp(Session& session, Reader&)
{
    GuildBattle& battle = battleOf(session);
    Guild* guild = ownGuild(session.player());
    const GuildMember* self = guild ? guild->member(session.role().id) : nullptr;
    // Covers players without a family too, as self is then null. Only the leader and the assistant
    // have a title this high.
    if (!self || self->title > GuildTitle::Assistant)
        return session.send(msg::SignReply, SignResult::NotAllowed);
    if (Stage(battle.stage) != Stage::SignUp)
        return session.send(msg::SignReply, SignResult::Closed);
    if (battle.signedUp)
        return session.send(msg::SignReply, SignResult::Already);
    battle.signedUp = true;
    battle.joined = true;
    session.send(msg::SignReply, kDone);
}

void inspect(Session& session, Reader& request)
{
    const auto roleId = request.get<u32>();
    GuildBattle& battle = battleOf(session);
    Guild* guild = ownGuild(session.player());
    const GuildMember* self = guild ? guild->member(session.role().id) : nullptr;
    // Looks only in a side that is already filled. This handler does not fill it; battleInfo and
    // show do, so before them each id is answered with NotRival.
    BattleParticipant* target = find(battle.rivals, roleId);
    if (Stage(battle.stage) != Stage::Fight && Stage(battle.stage) != Stage::AllIn)
        return session.send(msg::InspectReply, InspectResult::NotNow);
    if (!target)
        return session.send(msg::InspectReply, InspectResult::NotRival);
    if (!self || self->title > GuildTitle::Admin)
        return session.send(msg::InspectReply, InspectResult::NotAllowed);
    // Tested before the count, so asking again about a known rival costs no inspection and reports
    // Known even when none are left.
    if (target->unveiled)
        return session.send(msg::InspectReply, InspectResult::Known);
    if (battle.inspections == 0)
        return session.send(msg::InspectReply, InspectResult::NoneLeft);
    --battle.inspections;
    target->unveiled = true;
    session.send(msg::InspectReply, kDone, roleId);
}

void attack(Session& session, Reader& request)
{
    const auto roleId = request.get<u32>();
    GuildBattle& battle = battleOf(session);
    BattleParticipant* target = find(battle.rivals, roleId);
    if (Stage(battle.stage) != Stage::Fight)
        return session.send(msg::AttackReply, AttackResult::NotNow);
    if (!target)
        return session.send(msg::AttackReply, AttackResult::NotRival);
    if (battle.attacks == 0)
        return session.send(msg::AttackReply, AttackResult::NoneLeft);
    // Refused before anything is spent, so a target at 50 or less costs no attack. At 51 the hit
    // goes through and leaves 21.
    if (target->hp <= 50)
        return session.send(msg::AttackReply, AttackResult::TooWeak);
    --battle.attacks;
    target->hp = u8(target->hp > kHitDamage ? target->hp - kHitDamage : 0);
    ++target->attacked;
    // The shell lands before the reply says that it was fired.
    sendRole(session, battle, *target);
    session.send(msg::AttackReply, kDone, roleId);
}

FightSide sideOf(const BattleParticipant& one)
{
    // The line-up is the same for each rival; only name, level and role id come from the
    // participant.
    FightSide side = makeSide(one.name, {1010, 1020, 0, 1030, 1040, 0}, one.level);
    side.roleId = one.roleId;
    return side;
}

void allIn(Session& session, Reader& request)
{
    const auto roleId = request.get<u32>();
    GuildBattle& battle = battleOf(session);
    BattleParticipant* target = find(battle.rivals, roleId);
    BattleParticipant* self = find(battle.own, session.role().id);
    if (Stage(battle.stage) != Stage::AllIn)
        return session.send(msg::AllInReply, AllInResult::NotNow);
    if (!target)
        return session.send(msg::AllInReply, AllInResult::NotRival);
    // A player who is not in the own list, as after leaveGuildBattleLists, gets the same answer as
    // one whose actions are used up.
    if (!self || self->action == 0)
        return session.send(msg::AllInReply, AllInResult::NoAction);
    if (target->energyOwned == 0)
        return session.send(msg::AllInReply, AllInResult::Fallen);
    if (session.now() < battle.nextAllIn)
        return session.send(msg::AllInReply, AllInResult::CoolingDown);
    const Fight result = fight(session.world(), playerSide(session.player()), sideOf(*target));
    // The action and the cool-down are spent whether the fight is won or lost.
    --self->action;
    battle.nextAllIn = session.now() + kAllInCoolDown;
    if (result.won) {
        // Cannot wrap below 0, since a target without energy was refused above. A win turns 3
        // owned into 2 and adds one to the player's energyGot, which scoreOf counts for the
        // result.
        --target->energyOwned;
        ++self->energyGot;
        self->score += 10;
    }
    // Logged before the two records are sent, because sendRole includes each participant's log
    // lines and should show this fight.
    battle.logs.push_back({session.now(), self->name, target->name, session.world().newUid(), result.won});
    sendRole(session, battle, *target);
    sendRole(session, battle, *self);
    session.send(msg::AllInReply, kDone, single(result));
}

void log(Session& session, Reader&)
{
    const GuildBattle& battle = battleOf(session);
    session.send(msg::LogReply, battle.logs);
}

void replay(Session& session, Reader& request)
{
    const auto replayId = request.get<u64>();
    GuildBattle& battle = battleOf(session);
    const auto line = std::ranges::find(battle.logs, replayId, &BattleLogLine::replayId);
    if (line == battle.logs.end())
        return session.send(msg::ReplayReply, ReplayResult::Gone);
    // The moves of the logged fight are not stored. The replay is a new fight between fixed
    // line-ups at level 40, with only the names taken from the line.
    const FightSide attacker = makeSide(line->attacker, {1050, 1060, 0, 1010, 0, 1020}, 40);
    const FightSide defender = makeSide(line->defender, {1030, 0, 1040, 1050, 0, 0}, 40);
    // Must directly precede the fight, so that the recorded winner is applied to this one and not
    // to some other.
    decideNextFight(session.world(), line->attackerWon);
    session.send(msg::ReplayReply, kDone, single(fight(session.world(), attacker, defender)));
}

void show(Session& session, Reader&)
{
    GuildBattle& battle = battleOf(session);
    // Fills the sides in whatever stage the battle is, even without a rival, where battleInfo
    // leaves them alone.
    fill(session.player(), battle);
    session.send(
        msg::ShowReply, [&](Writer& out) { writeSide(out, battle, battle.own); },
        [&](Writer& out) { writeSide(out, battle, battle.rivals); });
}

const Feature kGuildBattle{.handlers = {{msg::BattleInfo, battleInfo},
                                        {msg::Sign, signUp},
                                        {msg::Inspect, inspect},
                                        {msg::Attack, attack},
                                        {msg::AllIn, allIn},
                                        {msg::Log, log},
                                        {msg::Replay, replay},
                                        {msg::Show, show}}};

} // namespace

void BattleParticipant::write(Writer& out, const std::vector<BattleLogLine>& logs) const
{
    // The order is the wire layout. The log lines come last and are passed in already filtered,
    // since a participant does not hold them itself.
    out.put(pos, roleId, familyId, name, icon, level, u8(unveiled), hp, attacked, action, energyOwned, energyGot, score,
            logs);
}

void BattleLogLine::write(Writer& out) const
{
    // The last byte is the reverse of the flag: 0 when the attacker won, 1 when the defender did.
    out.put(time, attacker, defender, replayId, u8(attackerWon ? 0 : 1));
}

void setGuildBattle(Player& player, u8 stage, u32 secondsLeft)
{
    auto& battle = player.state<GuildBattle>();
    battle.stage = stage;
    // With one second or none left, the next battleOf moves straight on to the following stage.
    battle.stageEnd = player.world().now() + secondsLeft;
    const bool matched = stage != u8(Stage::SignUp);
    battle.signedUp = matched;
    battle.joined = matched;
    // A family in Matching has signed up but has no rival yet, so the rival appears only in Fight,
    // AllIn and Result.
    battle.rivalId = matched && stage != u8(Stage::Matching) ? kRivalFamily : u16{0};
    battle.rivalName = battle.rivalId != 0 ? "Iron Wolves" : "";
    battle.lost = stage == u8(Stage::Result);
    battle.filled = false;
}

void leaveGuildBattleLists(Player& player)
{
    auto& battle = player.state<GuildBattle>();
    // Filled first, so that the flag is set and a later fill does not put the player back into the
    // list.
    fill(player, battle);
    std::erase_if(battle.own, [&](const BattleParticipant& one) { return one.roleId == player.role.id; });
}

} // namespace sandbox

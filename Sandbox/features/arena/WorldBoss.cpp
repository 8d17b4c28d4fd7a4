// The world boss: one boss that every player fights, buffs that are bought with gold, a wait after each fight that
// gold shortens, and the damage ranking.

#include "Sandbox/features/arena/WorldBoss.h"

#include "Sandbox/game/Feature.h"
#include "Sandbox/net/Single.h"
#include "Sandbox/world/ItemIds.h"
#include "Sandbox/world/Rivals.h"

#include <algorithm>
#include <array>

namespace sandbox {
namespace {

namespace msg {
// LastInfo is answered by PreviousRecord or PreviousResult, depending on whether there was an
// earlier boss. OwnState, Hp, Hits, BuffNumber, Stopped and FunctionState are pushed, some of them
// just ahead of a reply.
enum : MessageId {
    Open = 12401,
    OpenReply = 12402,
    OwnState = 12403,
    Buff = 12405,
    BuffReply = 12406,
    RewardInfo = 12407,
    RewardInfoReply = 12408,
    LastInfo = 12411,
    PreviousRecord = 12413,
    PreviousResult = 12414,
    CurrentInfo = 12416,
    CurrentInfoReply = 12418,
    Hp = 12420,
    Hits = 12421,
    BuffNumber = 12424,
    Stopped = 12425,
    RankSync = 12427,
    Fight = 12431,
    FightReply = 12432,
    Reborn = 12441,
    RebornReply = 12442,
    OpenTime = 12450,
    OpenTimeReply = 12451,
    FunctionState = 12501,
};
}

// The values start at 1, so indexOf takes one off to reach the arrays.
enum class BuffKind : u8 { Self = 1, Family = 2, Plain = 3 };
enum class BuffResult : u8 { Bought = 1, TooPoor = 2, Already = 3, NoFamily = 4 };
enum class FightResult : u8 { Fought = 1, Closed = 2, Waiting = 3 };
enum class RebornResult : u8 { Reborn = 1, TooPoor = 2, NotWaiting = 3 };

constexpr u8 kBossFunction = 2;
constexpr u16 kBossLevel = 42;
/// The boss is one Ravagor, whom the boss window draws and the battle names.
constexpr u32 kBossPartner = 6040;
constexpr const char* kBossName = "Ravagor";
/// The damage ranking has eleven rows: the player, once ranked, is always among them.
constexpr std::size_t kOtherChallengers = 10;
constexpr u32 kRebornSeconds = 30;
constexpr u32 kRebornGold = 20;
constexpr u32 kCoinPerFight = 800;
constexpr u32 kReputationPerFight = 25;
/// The gold of options 1 to 3, and the bonus that each buys, by kind.
constexpr std::array<u32, 3> kBuffGold{10, 50, 200};
// The row is the kind, the column the option; the price depends on the option alone. Option 2 of
// kind Self costs 50 gold and gives kBuffBonus[0][1], which is 5.
constexpr std::array<std::array<u16, 3>, 3> kBuffBonus{{{1, 5, 20}, {20, 200, 150}, {100, 250, 10000}}};

// The boss as one player sees it. harm adds up all his fights, and he has to wait while rebornAt
// lies in the future. The others start out sorted, but hitWorldBoss appends at the end, so ranking
// sorts again.
struct Boss {
    BossPlan plan;
    std::array<bool, 3> buffed{};
    std::array<u16, 3> buffNumber{};
    u64 harm = 0;
    u32 rebornAt = 0;
    /// Names and damage of the others, the strongest first.
    std::vector<std::pair<std::string, u64>> others;
};

Boss& bossOf(Player& player)
{
    return player.state<Boss>();
}

// The kind must have been checked before: a value of 0 would wrap round to a huge index.
std::size_t indexOf(BuffKind kind)
{
    return std::size_t(kind) - 1;
}

// Works on a copy, so the player's own row never gets into others. He is listed only once he has
// done damage, and with equal damage he stands behind the others, as the sort is stable and he was
// added last.
std::vector<std::pair<std::string, u64>> ranking(Player& player)
{
    Boss& boss = bossOf(player);
    auto list = boss.others;
    if (boss.harm > 0)
        list.emplace_back(player.role.name, boss.harm);
    std::ranges::stable_sort(list, std::greater<>(), &std::pair<std::string, u64>::second);
    return list;
}

// Counts from 1, with 0 for a player who has done no damage. Against the challengers from setUp,
// 125,000 damage has five rows above it, from 170,000 to 130,000, and gives rank 6.
u32 ownRank(Player& player)
{
    const auto list = ranking(player);
    const auto found = std::ranges::find(list, player.role.name, &std::pair<std::string, u64>::first);
    return found != list.end() && bossOf(player).harm > 0 ? u32(found - list.begin() + 1) : 0;
}

void sendOwnState(Player& player)
{
    const Boss& boss = bossOf(player);
    player.send(msg::OwnState, boss.plan.hp, boss.harm, ownRank(player), boss.rebornAt);
}

void sendOpenInfo(Player& player)
{
    const Boss& boss = bossOf(player);
    // The three flags and then the three bonuses go out in the order of the kinds: Self, Family,
    // Plain.
    player.send(msg::OpenReply, boss.plan.open, boss.plan.maxHp, kBossLevel, boss.buffed[0], boss.buffed[1],
                boss.buffed[2], boss.buffNumber[0], boss.buffNumber[1], boss.buffNumber[2], u8{0}, boss.plan.beginsAt);
}

void open(Session& session, Reader&)
{
    sendOpenInfo(session.player());
    // The player's own state follows the window's data, and only while the boss is open.
    if (bossOf(session.player()).plan.open)
        sendOwnState(session.player());
}

void openTime(Session& session, Reader&)
{
    session.send(msg::OpenTimeReply, bossOf(session.player()).plan.beginsAt);
}

void writeGroup(Writer& out, const std::vector<std::pair<u16, u32>>& items,
                const std::vector<std::pair<u16, u32>>& partners)
{
    out.put(items, partners);
}

void rewardInfo(Session& session, Reader&)
{
    constexpr u16 kPartner = 1060;
    const auto group = [](std::vector<std::pair<u16, u32>> items, std::vector<std::pair<u16, u32>> partners = {}) {
        // The lists are moved into the returned writer, because it runs after this call has ended
        // and its parameters are gone.
        return [items = std::move(items), partners = std::move(partners)](Writer& out) {
            writeGroup(out, items, partners);
        };
    };
    std::vector<Writer> ranks;
    for (u32 rank = 1; rank <= 10; ++rank) {
        // Rank 1 gets 10 apples and 3 honey pots, rank 3 gets 8 and 1, rank 4 gets 7 apples alone,
        // and rank 10 a single apple.
        const u32 apples = 11 - rank;
        if (rank <= 3)
            group({{item_id::HoneyPot, 4 - rank}, {item_id::Apple, apples}})(ranks.emplace_back());
        else
            group({{item_id::Apple, apples}})(ranks.emplace_back());
    }
    session.send(msg::RewardInfoReply, group({{item_id::EvolutionStone, 2}}, {{kPartner, 1}}), ranks,
                 group({{item_id::SummoningKey, 1}}), group({{item_id::Apple, 1}}));
}

void currentInfo(Session& session, Reader&)
{
    std::vector<std::pair<std::string, u64>> list = ranking(session.player());
    session.send(msg::CurrentInfoReply, bossOf(session.player()).plan.maxHp, list);
}

void lastInfo(Session& session, Reader& request)
{
    request.skip<u32>();
    const Boss& boss = bossOf(session.player());
    if (!boss.plan.hasPrevious)
        return session.send(msg::PreviousResult, u16{0}, u32{0});
    // The last boss's maximum HP travels in 16 bits, so its damages stay within it.
    // Its best first, then the ranks from 1, the player's among them.
    constexpr u16 kOwnRank = 4;
    std::vector<std::pair<std::string, u64>> entries;
    // The damages fall from 9,000 to 3,500 in steps of 1,100, so the subtraction stays above zero.
    // The player takes index 4 with 4,600 in place of the rival there; this index has to match the
    // rank sent ahead of the list.
    for (std::size_t index = 0; index < 6; ++index)
        entries.emplace_back(index == kOwnRank ? session.role().name : rivals()[index].side.name,
                             u64(9'000 - index * 1'100));
    session.send(msg::PreviousRecord, kOwnRank, u16{1800}, u16{60'000}, entries,
                 std::vector<std::string>{"Kesmund", "Ashwick"});
}

void buff(Session& session, Reader& request)
{
    const auto option = request.get<u8>();
    const auto kind = request.get<BuffKind>();
    // Both values come from the client and index arrays below, so they are checked before anything
    // else.
    if (option < 1 || option > 3 || kind < BuffKind::Self || kind > BuffKind::Plain)
        return fail("there is no buff option {} of kind {}", option, int(kind));
    Player& player = session.player();
    Boss& boss = bossOf(player);
    const std::size_t index = indexOf(kind);
    if (boss.buffed[index])
        return session.send(msg::BuffReply, option, kind, BuffResult::Already);
    if (kind == BuffKind::Family && player.role.familyId == 0)
        return session.send(msg::BuffReply, option, kind, BuffResult::NoFamily);
    // Each kind can be bought once, whatever the option. The refusals that cost nothing come
    // first, so gold is taken only when the buff will be given.
    if (!player.pay(Currency::Gold, kBuffGold[option - 1u]))
        return session.send(msg::BuffReply, option, kind, BuffResult::TooPoor);
    boss.buffed[index] = true;
    boss.buffNumber[index] = kBuffBonus[index][option - 1u];
    session.send(msg::BuffNumber, kind, boss.buffNumber[index]);
    session.send(msg::BuffReply, option, kind, BuffResult::Bought);
}

// A fight lowers the shared HP, adds to the player's damage and starts a new wait. Losing is part
// of it: the fight is decided against the player as attacker, and coin and reputation are paid all
// the same.
void bossFight(Session& session, Reader&)
{
    Player& player = session.player();
    Boss& boss = bossOf(player);
    if (!boss.plan.open)
        return session.send(msg::FightReply, FightResult::Closed);
    if (boss.rebornAt > session.now())
        return session.send(msg::FightReply, FightResult::Waiting);
    // The boss's side is made afresh for each fight, so it does not carry earlier wounds; the HP
    // that lasts from fight to fight is plan.hp.
    const FightSide bossSide = makeSide(kBossName, {0, kBossPartner, 0, 0, 0, 0}, kBossLevel);
    decideNextFight(session.world(), false);
    const sandbox::Fight result = fight(session.world(), playerSide(player), bossSide);
    // The damage is what the replay shows the boss losing.
    const auto hpOf = [](const std::vector<Fighter>& fighters) {
        u64 hp = 0;
        for (const Fighter& one : fighters)
            hp += one.hp;
        return hp;
    };
    const u64 before = hpOf(result.defender.fighters);
    const u64 after = hpOf(result.defendersAfter);
    // The values are unsigned, so a boss with no less HP than before counts as no damage instead
    // of wrapping round.
    const u64 harm = before > after ? before - after : 0;
    boss.harm += harm;
    // Stops at 0: with 500 left, a hit of 800 leaves 0, while the player's harm still grows by the
    // full 800.
    boss.plan.hp = boss.plan.hp > harm ? boss.plan.hp - harm : 0;
    boss.rebornAt = session.now() + kRebornSeconds;
    player.gain(Currency::Coin, kCoinPerFight);
    player.gain(Currency::Badge, kReputationPerFight);
    // HP and own state go out before the reply, when harm and rebornAt already hold the values of
    // this fight.
    session.send(msg::Hp, boss.plan.hp);
    sendOwnState(player);
    session.send(msg::FightReply, FightResult::Fought, u16{1}, result, boss.rebornAt, kCoinPerFight,
                 kReputationPerFight, harm);
}

void reborn(Session& session, Reader&)
{
    Player& player = session.player();
    Boss& boss = bossOf(player);
    // A wait that ends exactly now is over, just as in bossFight, so nobody pays gold for a fight
    // he could already have.
    if (boss.rebornAt <= session.now())
        return session.send(msg::RebornReply, RebornResult::NotWaiting);
    if (!player.pay(Currency::Gold, kRebornGold))
        return session.send(msg::RebornReply, RebornResult::TooPoor);
    // bossFight refuses only while rebornAt lies after now, so setting it to now lets the next
    // fight begin at once.
    boss.rebornAt = session.now();
    session.send(msg::RebornReply, RebornResult::Reborn);
}

// Takes every third rival, from index 0 to 27, so there must be at least 28 of them. Their damage
// falls from 170,000 to 80,000 and adds up to 1,250,000; a change to these numbers should keep
// plan.hp in step. The opening time shown is an hour from now.
void setUp(Player& player)
{
    Boss& boss = bossOf(player);
    // Between them they have dealt what the boss has lost so far.
    for (std::size_t index = 0; index < kOtherChallengers; ++index)
        boss.others.emplace_back(rivals()[index * 3].side.name, u64(170'000 - index * 10'000));
    boss.plan.beginsAt = player.world().now() + 3'600;
}

const Feature kWorldBoss{.start = setUp,
                         .handlers = {{msg::Open, open},
                                      {msg::OpenTime, openTime},
                                      {msg::RewardInfo, rewardInfo},
                                      {msg::CurrentInfo, currentInfo},
                                      {msg::LastInfo, lastInfo},
                                      {msg::Buff, buff},
                                      {msg::Fight, bossFight},
                                      {msg::Reborn, reborn}}};

} // namespace

BossPlan& worldBossPlan(Player& player)
{
    return bossOf(player).plan;
}

void setWorldBossOpen(Player& player, bool open)
{
    bossOf(player).plan.open = open;
    player.send(msg::FunctionState, kBossFunction, open);
}

// Each hit becomes a row of its own at the end of others, as ranking does the sorting. The HP
// stops at 0 and is sent once, after the whole list of hits.
void hitWorldBoss(Player& player, const std::vector<std::pair<std::string, u64>>& hits)
{
    Boss& boss = bossOf(player);
    for (const auto& [name, damage] : hits) {
        boss.plan.hp = boss.plan.hp > damage ? boss.plan.hp - damage : 0;
        boss.others.emplace_back(name, damage);
    }
    player.send(msg::Hits, hits);
    player.send(msg::Hp, boss.plan.hp);
}

void stopWorldBoss(Player& player, bool killed)
{
    constexpr u8 kFinalBlow = 1;
    constexpr u8 kLucky = 2;
    Boss& boss = bossOf(player);
    boss.plan.open = false;
    // The rank is read from the final damage and is 0 for a player who never did any.
    const u32 rank = ownRank(player);
    const auto summary = [&](Writer& out) {
        // The reputation is sent in 16 bits here, though the constant has 32, and the cast keeps
        // the layout. The sums are those of three fights: 800 * 3 = 2400 coins and 25 * 3 = 75
        // reputation. Only a killed boss adds the list of two extra entries, led by its count;
        // otherwise the message ends after the reputation.
        out.put(killed, boss.harm, kCoinPerFight * 3, rank, u16(kReputationPerFight * 3));
        if (killed)
            out.put(u16{2}, kFinalBlow, kLucky);
    };
    player.send(msg::Stopped, summary);
}

} // namespace sandbox

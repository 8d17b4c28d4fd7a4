// The guild's buildings: the hall and its contributions, raising a building, the dungeon and its fights, the shop
// and the sign-in.

#include "Sandbox/features/family/Buildings.h"

#include "Sandbox/features/commerce/Tasks.h"
#include "Sandbox/features/family/Guilds.h"
#include "Sandbox/game/Feature.h"
#include "Sandbox/net/Single.h"
#include "Sandbox/world/Fight.h"
#include "Sandbox/world/Reward.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    Hall = 13338,
    HallReply = 13339,
    Con = 13342,
    ConReply = 13343,
    BuildUp = 13344,
    BuildUpReply = 13345,
    Dungeon = 13346,
    DungeonReply = 13347,
    DungeonFight = 13348,
    DungeonFightReply = 13349,
    Shop = 13350,
    ShopReply = 13351,
    Buy = 13354,
    BuyReply = 13355,
    SignInfo = 13356,
    SignInfoReply = 13357,
    Sign = 13359,
    SignReply = 13360,
    LeftContribution = 13368,
};
}

// Refusal codes below start at 1, so a zero in the first byte of a reply can only mean success.
constexpr u8 kDone = 0;
constexpr u32 kHour = 3600;

// Each refusal travels alone, with no fields after it. A request that names something unknown to
// the tables mostly goes to fail() instead, without a reply of these kinds.
enum class ConResult : u8 { NotMember = 1, TooFewCoins = 2, TooLittleGold = 3, NoTimesLeft = 4 };
enum class BuildResult : u8 { NotMember = 1, NotAllowed = 2, TooFewPoints = 3, TopLevel = 4, HallFirst = 5 };
enum class FightResult : u8 { NotMember = 1, NotOpen = 3, StaleBlessing = 5 };
enum class BuyResult : u8 { NotMember = 1, SoldOut = 3, TooPoor = 4 };
enum class SignResult : u8 { NotMember = 1, Closed = 2, AllDone = 3, TooSoon = 4, TooPoor = 5 };

/// A way to give to the hall: its cost, in gold (1) or coins (2), and what the family and the giver gain.
struct Offering {
    u8 index;
    u8 costType;
    u32 cost;
    u32 familyGain;
    u32 ownGain;
};

// Looked up by index, not by position. The second entry, for instance, takes 20 gold, adds 30
// active points to the guild and 30 contribution to the giver.
constexpr Offering kOfferings[] = {{1, 2, 20'000, 10, 10}, {2, 1, 20, 30, 30}, {3, 1, 100, 150, 150}};

/// The active points that raise a building to each level, as the family table has them.
constexpr u32 kHallCosts[] = {1000, 2500, 4500, 7000, 10000, 14000, 19000, 25000};
// The length of each cost list is also the top level of its building: five for these, eight for
// the hall.
constexpr u32 kOtherCosts[] = {800, 2000, 3600, 5600, 8000};
constexpr u32 kSignCosts[] = {600, 1500, 2800, 4400, 6400};

// The cost in contribution of each sign-in in turn: the first is free, the second takes 20 and the
// third 50. The length of the list is the limit on sign-ins.
constexpr u32 kSignCostList[] = {0, 20, 50};
constexpr u32 kSignWait = 60;

/// The dungeon's chapters and the boss of each stage.
struct Stage {
    u32 id;
    u32 boss;
    const char* name;
};
// Order matters: a win moves on to the next entry, also across chapters (203 leads to 301), and
// the ids must rise because progress is compared by id. Bosses recur between chapters under other
// names.
constexpr Stage kStages[] = {{101, 1010, "Cellar Rat King"}, {102, 1020, "Cellar Snail"}, {103, 1030, "Pale Grub"},
                             {201, 1040, "Dune Toad"},       {202, 1050, "Ember Bat"},    {203, 1060, "Dune Boar"},
                             {301, 1010, "Frost Rat"},       {302, 1020, "Ice Snail"},    {303, 1030, "Winter Grub"}};

// Null for a player without a guild, so callers test the result before they look for the member in
// it.
Guild* ownGuild(Session& session)
{
    return session.world().state<Guilds>().of(session.role().id);
}

// The handlers reach the player's building state through here rather than directly, so that the
// blessings are dealt before anything reads them.
GuildBuildings& buildingsOf(Session& session)
{
    auto& state = session.state<GuildBuildings>();
    if (!state.blessingsDealt) {
        // Set once and kept apart from the list itself: an empty list may also mean that the
        // blessings are used up, and those must not be dealt again. At most four members lend one,
        // and the player is skipped.
        state.blessingsDealt = true;
        if (const Guild* guild = ownGuild(session)) {
            for (const GuildMember& one : guild->members) {
                if (one.roleId != session.role().id && state.blessIds.size() < 4)
                    state.blessIds.push_back(one.roleId);
            }
        }
    }
    return state;
}

void writeHall(Session& session, Writer& out)
{
    const GuildBuildings& state = buildingsOf(session);
    out.put(state.buildTimes);
    // The count goes ahead of the records, since the fields of each are written by hand. The log
    // below follows the same layout.
    out.put(u16(std::size(kOfferings)));
    for (const Offering& one : kOfferings)
        out.put(one.index, one.costType, one.cost, one.familyGain, one.ownGain);
    out.put(u16(state.conLog.size()));
    for (const auto& line : state.conLog)
        out.put(line.name, line.amount);
}

void hall(Session& session, Reader&)
{
    session.send(msg::HallReply, [&](Writer& out) { writeHall(session, out); });
}

// Checks everything that can refuse before it takes payment, then credits both sides. The active
// points belong to the whole guild, while the remaining tries and the log are the player's own.
void contribute(Session& session, Reader& request)
{
    const auto index = request.get<u8>();
    const auto offering = std::ranges::find(kOfferings, index, &Offering::index);
    if (offering == std::end(kOfferings))
        return fail("the hall has no way to contribute {}", index);
    Guild* guild = ownGuild(session);
    GuildMember* self = guild ? guild->member(session.role().id) : nullptr;
    if (!self)
        return session.send(msg::ConReply, ConResult::NotMember);
    GuildBuildings& state = buildingsOf(session);
    if (state.buildTimes == 0)
        return session.send(msg::ConReply, ConResult::NoTimesLeft);
    const bool inGold = offering->costType == 1;
    // This is the last check because it already takes the money when it succeeds; a refusal after
    // it would have to pay back.
    if (!session.player().pay(inGold ? Currency::Gold : Currency::Coin, offering->cost))
        return session.send(msg::ConReply, inGold ? ConResult::TooLittleGold : ConResult::TooFewCoins);
    // Cannot wrap below zero, as a count of zero was refused above.
    --state.buildTimes;
    guild->activePoints += offering->familyGain;
    // Both totals grow alike, but the shop and the sign-in spend only leftContribution, so
    // contribution keeps the sum of what was given.
    self->contribution += offering->ownGain;
    self->leftContribution += offering->ownGain;
    // Newest first. The line shows what the family gained, not what the giver paid.
    state.conLog.insert(state.conLog.begin(), {session.role().name, offering->familyGain});
    session.send(msg::LeftContribution, self->leftContribution);
    session.send(msg::ConReply, kDone, index, u8{1}, guild->activePoints);
}

// Must know the same building numbers as levelOf. An unknown number gives an empty list, which
// buildUp treats as already at the top.
std::span<const u32> costsOf(u8 building)
{
    switch (building) {
    case 1: return kHallCosts;
    case 2:
    case 3: return kOtherCosts;
    case 4: return kSignCosts;
    default: return {};
    }
}

// Points into the guild itself, so that raising the level through it changes the guild for all its
// members.
u16* levelOf(Guild& guild, u8 building)
{
    switch (building) {
    case 1: return &guild.level;
    case 2: return &guild.pveLevel;
    case 3: return &guild.shopLevel;
    case 4: return &guild.signLevel;
    default: return nullptr;
    }
}

void buildUp(Session& session, Reader& request)
{
    const auto building = request.get<u8>();
    Guild* guild = ownGuild(session);
    const GuildMember* self = guild ? guild->member(session.role().id) : nullptr;
    if (!self)
        return session.send(msg::BuildUpReply, BuildResult::NotMember);
    // Titles are compared by their order in the enum: Assistant and those before it may build,
    // those after it may not.
    if (self->title > GuildTitle::Assistant)
        return session.send(msg::BuildUpReply, BuildResult::NotAllowed);
    u16* level = levelOf(*guild, building);
    const std::span<const u32> costs = costsOf(building);
    // The null test comes first because an unknown building has no level to read. The size test
    // keeps the index into the costs below in range.
    if (!level || *level >= costs.size())
        return session.send(msg::BuildUpReply, BuildResult::TopLevel);
    // No building may rise above the hall. With the hall at 3, a shop at 2 may go to 3, but then
    // waits until the hall reaches 4.
    if (building != 1 && *level >= guild->level)
        return session.send(msg::BuildUpReply, BuildResult::HallFirst);
    // The current level is the index of the next step's cost: a shop going from level 2 to 3 costs
    // the third entry, 3600.
    const u32 cost = costs[*level];
    if (guild->activePoints < cost)
        return session.send(msg::BuildUpReply, BuildResult::TooFewPoints);
    guild->activePoints -= cost;
    ++*level;
    // Only the hall makes room, five more members for each level; the reply carries the flag and
    // the new limit.
    const bool roomGrew = building == 1;
    if (roomGrew)
        guild->memberMax = u8(guild->memberMax + 5);
    session.send(msg::BuildUpReply, kDone, building, *level, u8(roomGrew), guild->activePoints, guild->memberMax);
}

void writeDungeon(Session& session, Writer& out)
{
    const GuildBuildings& state = buildingsOf(session);
    out.put(state.nowDungeon, state.openDungeon, state.blessIds, state.maxDungeon);
}

void dungeon(Session& session, Reader&)
{
    session.send(msg::DungeonReply, [&](Writer& out) { writeDungeon(session, out); });
}

void dungeonFight(Session& session, Reader& request)
{
    const auto blessing = request.get<u32>();
    Guild* guild = ownGuild(session);
    if (!guild || !guild->member(session.role().id))
        return session.send(msg::DungeonFightReply, FightResult::NotMember);
    GuildBuildings& state = buildingsOf(session);
    // The stage comes from the saved progress, not from the request, so the client chooses only
    // the blessing.
    const auto stage = std::ranges::find(kStages, state.nowDungeon, &Stage::id);
    if (stage == std::end(kStages) || state.nowDungeon > state.openDungeon)
        return session.send(msg::DungeonFightReply, FightResult::NotOpen);
    const auto lent = std::ranges::find(state.blessIds, blessing);
    // Zero means a fight without a blessing. Any other id must still be on the list and still
    // belong to a member, since the lender may have left after the blessings were dealt.
    if (blessing != 0 && (lent == state.blessIds.end() || !guild->member(blessing)))
        return session.send(msg::DungeonFightReply, FightResult::StaleBlessing);
    // Used up before the fight, so a lost fight spends it too.
    if (lent != state.blessIds.end())
        state.blessIds.erase(lent);
    const Fight result = fight(session.world(), playerSide(session.player()),
                               makeSide(stage->name, {0, stage->boss, 0, 0, stage->boss, 0}, 40));
    // Stays empty after a defeat, and the reply still carries it.
    Reward reward;
    if (result.won) {
        reward.coin = 3000;
        reward.experience = 40;
        reward.items = {{30001, 1}};
        // The last stage has no successor, so nowDungeon stays on it and it can be fought again.
        const auto next = std::next(stage);
        if (next != std::end(kStages)) {
            state.nowDungeon = next->id;
            // Kept at least one id past the new stage: a win at 201 moves on to 202 and opens up
            // to 203. The maximum keeps a win from lowering it.
            state.openDungeon = std::max(state.openDungeon, next->id + 1);
        }
        state.maxDungeon = std::max(state.maxDungeon, stage->id);
        grant(session.player(), reward);
    }
    session.send(msg::DungeonFightReply, kDone, u8{0}, blessing, state.nowDungeon, single(result), u16{1},
                 reward.asBattle(), state.maxDungeon);
}

void shop(Session& session, Reader&)
{
    const GuildBuildings& state = buildingsOf(session);
    std::vector<std::tuple<u16, u8>> goods;
    for (const auto& one : state.goods)
        goods.emplace_back(one.id, one.left);
    session.send(msg::ShopReply, session.now() + 6 * kHour, goods,
                 std::vector<std::tuple<std::string, u16>>{{"Cass", 1}});
}

void buy(Session& session, Reader& request)
{
    const auto id = request.get<u16>();
    Guild* guild = ownGuild(session);
    GuildMember* self = guild ? guild->member(session.role().id) : nullptr;
    if (!self)
        return session.send(msg::BuyReply, BuyResult::NotMember);
    GuildBuildings& state = buildingsOf(session);
    // The stock is the player's own, so one member's purchases leave the others' goods alone. The
    // price comes from the shop table under the same id.
    const auto goods = std::ranges::find(state.goods, id, &GuildBuildings::Goods::id);
    if (goods == state.goods.end())
        return fail("the guild shop has no goods {}", id);
    if (goods->left == 0)
        return session.send(msg::BuyReply, BuyResult::SoldOut);
    const auto row = tables().find("shop/goods.xml", "Goods|GoodsItem", "GoodsID", id);
    if (!row)
        return fail("the shop table has no goods {}", id);
    const auto price = row->get<u32>("Price");
    if (self->leftContribution < price)
        return session.send(msg::BuyReply, BuyResult::TooPoor);
    // Nothing is taken until stock, table row and price have all passed, so a refused purchase
    // changes nothing.
    self->leftContribution -= price;
    --goods->left;
    session.send(msg::LeftContribution, self->leftContribution);
    session.send(msg::BuyReply, kDone);
}

/// The rewards of a sign-in: a kind, then coins, or an item as its template id over its count.
void writeSignRewards(Writer& out)
{
    // Two rewards follow the leading count. The item packs its id into the upper 16 bits and its
    // count into the lower: 30001 and 2 give 1966145538. These are display values and must match
    // what signIn grants.
    out.put(u16{2}, u8{1}, u32{5000}, u8{6}, u32{(30001u << 16) | 2});
}

void signInfo(Session& session, Reader&)
{
    const GuildBuildings& state = buildingsOf(session);
    const u32 now = session.now();
    // The period is reckoned from the moment of asking, one hour back and twelve ahead, so the
    // present lies inside it whenever the client asks.
    session.send(
        msg::SignInfoReply, state.signTimes, now - kHour, now + 12 * kHour, state.canSignTime,
        [&](Writer& out) {
            out.put(u16(state.signLog.size()));
            for (const std::string& name : state.signLog) {
                out.put(name);
                writeSignRewards(out);
            }
        },
        std::vector<u32>(std::begin(kSignCostList), std::end(kSignCostList)));
}

void signIn(Session& session, Reader&)
{
    Guild* guild = ownGuild(session);
    GuildMember* self = guild ? guild->member(session.role().id) : nullptr;
    if (!self)
        return session.send(msg::SignReply, SignResult::NotMember);
    GuildBuildings& state = buildingsOf(session);
    // Guards the index into the cost list below: after three sign-ins signTimes is 3, one past the
    // last entry.
    if (state.signTimes >= std::size(kSignCostList))
        return session.send(msg::SignReply, SignResult::AllDone);
    if (session.now() < state.canSignTime)
        return session.send(msg::SignReply, SignResult::TooSoon);
    const u32 cost = kSignCostList[state.signTimes];
    if (self->leftContribution < cost)
        return session.send(msg::SignReply, SignResult::TooPoor);
    self->leftContribution -= cost;
    ++state.signTimes;
    // The next sign-in has to wait 60 seconds from now; the reply sends this time along.
    state.canSignTime = session.now() + kSignWait;
    state.signLog.insert(state.signLog.begin(), session.role().name);
    grant(session.player(), Reward{.coin = 5000, .items = {{30001, 2}}});
    // Moves the daily task that follows this deed. Its total is 1, so the first sign-in finishes
    // it and adds its 20 points; later ones find it finished and leave it.
    count(session.player(), Deed::FamilySignIn);
    session.send(msg::LeftContribution, self->leftContribution);
    session.send(
        msg::SignReply, kDone, [](Writer& out) { writeSignRewards(out); }, state.canSignTime);
}

// There is no start step here: the blessings are dealt by the first request that calls
// buildingsOf.
const Feature kBuildings{.handlers = {{msg::Hall, hall},
                                      {msg::Con, contribute},
                                      {msg::BuildUp, buildUp},
                                      {msg::Dungeon, dungeon},
                                      {msg::DungeonFight, dungeonFight},
                                      {msg::Shop, shop},
                                      {msg::Buy, buy},
                                      {msg::SignInfo, signInfo},
                                      {msg::Sign, signIn}}};

} // namespace
} // namespace sandbox

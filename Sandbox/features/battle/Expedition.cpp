/*
 * Leads a player along a road of numbered stages: rivals to beat, boxes to empty and stops that
 * offer a choice of gifts. Keys open the road; each win, skip or claim moves one stage on, and a
 * defeat blocks battles until a paid rebirth or a reset. Bonuses gathered on the way strengthen
 * the team in each fight. Handlers that change the Expedition state send the whole list again, and
 * checkChallenge decides for both fights and skips whether the current stage can be fought.
 */
#include "Sandbox/features/battle/Expedition.h"

#include "Sandbox/features/commerce/Tasks.h"
#include "Sandbox/game/Feature.h"
#include "Sandbox/net/Single.h"
#include "Sandbox/world/ItemIds.h"

#include <algorithm>
#include <utility>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    List = 20401,
    ListReply = 20402,
    Challenge = 20404,
    ChallengeReply = 20405,
    Claim = 20406,
    ClaimReply = 20407,
    Reset = 20408,
    ResetReply = 20409,
    Rebirth = 20410,
    RebirthReply = 20411,
    Open = 20412,
    OpenReply = 20413,
    Rival = 20414,
    RivalReply = 20415,
    SetSkip = 20417,
    SetSkipReply = 20418,
    Skip = 20419,
    SkipReply = 20420,
    Collect = 20421,
    CollectReply = 20422,
};
}

enum class FightResult : u8 { Fought = 1, WrongStage = 2, Closed = 3, Fallen = 4, NoRival = 5 };
enum class ClaimResult : u8 { Done = 0, WrongStage = 1, NothingThere = 2, NotOnOffer = 3 };
enum class ResetResult : u8 { Done = 0, AtTheStart = 1 };
enum class RebirthResult : u8 { Done = 0, NotFallen = 1, TooPoor = 2 };
enum class OpenResult : u8 { Done = 0, AlreadyOpen = 1, TooFewKeys = 2 };
enum class SetSkipResult : u8 { Done = 0, VipTooLow = 1 };
enum class SkipResult : u8 { Done = 0, TooPoor = 1, NotAllowed = 2, WrongStage = 3 };
enum class CollectResult : u8 { Done = 0, NothingEarned = 1, LimitReached = 2 };
enum Prize : u8 { WholeBox = 0, Bonus = 1, FirstGift = 2, SecondGift = 3 };

using Kind = Expedition::Kind;
using Stage = Expedition::Stage;

constexpr u8 kKeysToOpen = 10;
constexpr u16 kRebirthPrice = 30;
constexpr u8 kRebirthBonus = 10;
constexpr u32 kSkipPrice = 20;
constexpr u8 kSkipVip = 2;
constexpr u8 kEnergyPerSkip = 2;
constexpr u8 kCollectableSkips = 10;
constexpr u64 kFirstRivalId = 700'000;

/// Rivals grow from well below the team's power to well above it, which the bonuses on the way make up for.
FightSide makeRival(Player& player, u16 number)
{
    static constexpr const char* kNames[] = {"Bramble", "Juniper", "Old Tamsin", "Corvin", "Marigold", "Pike",
                                             "Sable",   "Wren",    "Halloran",   "Isolde", "Flint"};
    FightSide rival = randomSide(player.world().random, kNames[number % std::size(kNames)], player.role.level);
    rival.roleId = kFirstRivalId + number;
    // The percentage is 50 + 2 per stage: stage 1 has 52 percent of the team's power, stage 25 the
    // same power and stage 40 130 percent. Multiplying before dividing keeps the fraction. The
    // power is read when the road is laid, so a rival doesn't grow with the team afterwards.
    return scaledTo(std::move(rival), fightPower(player) * (50u + 2u * number) / 100);
}

std::vector<Stage> layRoad(Player& player)
{
    std::vector<Stage> stages;
    for (const Row& row : tables().rows("crusade.xml", "explore|normal|Page|chapter")) {
        const auto number = row.get<u16>("index");
        // Tiers change every 16 stages: numbers 1 to 15 are tier 1, 16 to 31 tier 2, 32 to 47 tier
        // 3.
        const u32 tier = 1u + number / 16u;
        // The table's type is one lower than the matching Kind.
        Stage& stage = stages.emplace_back(Stage{.kind = Kind(row.get<u8>("type") + 1)});
        if (stage.kind == Kind::Battle) {
            stage.rival = makeRival(player, number);
        } else if (stage.kind == Kind::Box) {
            // All three are paid together. Box 20 is in tier 2 and gives 20,000 coins, 40 badges
            // and 4 stones.
            stage.rewards = {
                {.coin = 1000u * number}, {.badge = 20 * tier}, {.items = {{item_id::EvolutionStone, 2 * tier}}}};
        } else {
            stage.bonus = 5;
            // Here only one is taken. claim() picks the first gift with front() and the second
            // with back(), so their order matters.
            stage.rewards = {{.items = {{item_id::HoneyPot, 3 * tier}}}, {.items = {{item_id::SummoningKey, tier}}}};
        }
    }
    return stages;
}

u32 headOf(const FightSide& rival)
{
    return rival.fighters.empty() ? 0 : rival.fighters.front().partner.typeId;
}

/// The client asks for the list only once, so every change sends it again.
void sendList(Session& session)
{
    auto& road = session.state<Expedition>();
    std::vector<Writer> stages;
    for (const Stage& stage : road.stages) {
        // Taken before the stage is added, so the first gets number 1. These numbers are compared
        // with road.current, which counts from 1 as well.
        const auto number = u8(stages.size() + 1);
        stages.emplace_back().put(number, stage.kind, number < road.current, u32(stage.rival.roleId), stage.rival.name,
                                  headOf(stage.rival), stage.bonus, viewsOf(stage.rewards));
    }
    // exchange() reports the new day once and clears the flag, so the next list no longer
    // announces it.
    session.send(msg::ListReply, u8{0}, std::exchange(road.newDay, false), road.open, road.current, road.bonus,
                 road.fallen, kRebirthPrice, kRebirthBonus, session.role().keyNumber, kKeysToOpen, kSkipPrice,
                 kCollectableSkips, kEnergyPerSkip, kSkipVip, road.skips, road.skipsCollected, road.allowSkip, stages);
}

void list(Session& session, Reader&)
{
    sendList(session);
}

void openRoad(Session& session, Reader&)
{
    auto& road = session.state<Expedition>();
    if (road.open)
        return session.send(msg::OpenReply, OpenResult::AlreadyOpen);
    if (session.role().keyNumber < kKeysToOpen)
        return session.send(msg::OpenReply, OpenResult::TooFewKeys);

    session.role().keyNumber -= kKeysToOpen;
    road.open = true;
    session.send(msg::OpenReply, OpenResult::Done);
    sendList(session);
}

void showRival(Session& session, Reader& request)
{
    const auto roleId = request.get<u32>();
    const auto& stages = session.state<Expedition>().stages;
    // Rivals are found by the role id that makeRival built from the stage's number, so 700,012 is
    // the rival of stage 12.
    const auto stage = std::ranges::find(stages, roleId, [](const Stage& each) { return each.rival.roleId; });
    if (stage == stages.end())
        return fail("the expedition has no rival {}", roleId);

    const FightSide& rival = stage->rival;
    std::vector<Writer> cards;
    for (const Fighter& fighter : rival.fighters)
        cards.emplace_back().put(fighter.partner.rank, fighter.partner.level, fighter.partner.typeId, fighter.position);
    const std::string_view family = roleId % 3 == 0 ? "" : "Roadwardens";
    session.send(msg::RivalReply, roleId, rival.name, u8{0}, headOf(rival), rival.power(), rival.level, family, cards);
}

/// Moves on past the current stage, which the tasks count.
void passStage(Player& player, Expedition& road)
{
    // Has to come before the check below: past the last stage currentStage() gives null, and that
    // is what counts the whole expedition as finished.
    ++road.current;
    count(player, Deed::ExpeditionStage);
    if (!road.currentStage())
        count(player, Deed::ExpeditionEnd);
}

// Fought here means that the stage may be fought; nothing has happened yet. The test for a current
// stage comes first because the last line dereferences it.
FightResult checkChallenge(const Expedition& road, u16 number)
{
    if (number != road.current || !road.currentStage())
        return FightResult::WrongStage;
    if (!road.open)
        return FightResult::Closed;
    if (road.fallen)
        return FightResult::Fallen;
    return road.currentStage()->kind == Kind::Battle ? FightResult::Fought : FightResult::NoRival;
}

void challenge(Session& session, Reader& request)
{
    auto& road = session.state<Expedition>();
    if (const FightResult result = checkChallenge(road, request.get<u16>()); result != FightResult::Fought)
        return session.send(msg::ChallengeReply, result);

    const FightSide team = playerSide(session.player());
    // A bonus of 15 turns a team power of 2,000 into 2,300 for this fight; the team itself is not
    // changed.
    const Fight outcome =
        fight(session.world(), scaledTo(team, team.power() * (100u + road.bonus) / 100), road.currentStage()->rival);
    // After a defeat the road stays at this stage, and checkChallenge answers Fallen until rebirth
    // or reset clears the flag.
    road.fallen = !outcome.won;
    if (outcome.won) {
        // Winning earns back a key towards the next opening. A skipped stage earns none.
        ++session.role().keyNumber;
        passStage(session.player(), road);
    }
    session.send(msg::ChallengeReply, FightResult::Fought, single(outcome));
    sendList(session);
}

void claim(Session& session, Reader& request)
{
    const auto number = request.get<u16>();
    const auto prize = request.get<Prize>();
    auto& road = session.state<Expedition>();
    const Stage* stage = road.currentStage();
    if (number != road.current || !stage)
        return session.send(msg::ClaimReply, ClaimResult::WrongStage, prize);
    // Battle stages are passed by winning or skipping, not by claiming.
    if (stage->kind == Kind::Battle)
        return session.send(msg::ClaimReply, ClaimResult::NothingThere, prize);
    // The prize comes from the request and may hold any byte, so its range is checked. The second
    // test lets a box give only WholeBox, and a gift stage only the bonus or one of its two gifts.
    if (prize > SecondGift || (prize == WholeBox) != (stage->kind == Kind::Box))
        return session.send(msg::ClaimReply, ClaimResult::NotOnOffer, prize);

    if (prize == WholeBox) {
        for (const Reward& reward : stage->rewards)
            grant(session.player(), reward);
    } else if (prize == Bonus) {
        // The bonus adds up over the road and is what challenge() scales the team by: two such
        // stages and one rebirth make 5 + 5 + 10 = 20 percent.
        road.bonus += stage->bonus;
    } else {
        grant(session.player(), prize == FirstGift ? stage->rewards.front() : stage->rewards.back());
    }
    // Passing the stage is what makes a prize claimable once: a repeated request no longer matches
    // road.current. Taking one gift also gives up the others.
    passStage(session.player(), road);
    session.send(msg::ClaimReply, ClaimResult::Done, prize);
    sendList(session);
}

void rebirth(Session& session, Reader&)
{
    auto& road = session.state<Expedition>();
    if (!road.fallen)
        return session.send(msg::RebirthReply, RebirthResult::NotFallen, u16{0});
    if (!session.player().pay(Currency::Gold, kRebirthPrice))
        return session.send(msg::RebirthReply, RebirthResult::TooPoor, u16{0});

    const Reward comfort{.items = {{item_id::HoneyPot, 1}}};
    grant(session.player(), comfort);
    // The stage stays the same, so the same rival is met again with 10 percent more bonus.
    road.fallen = false;
    road.bonus += kRebirthBonus;
    session.send(msg::RebirthReply, RebirthResult::Done, comfort.asViews());
    sendList(session);
}

void reset(Session& session, Reader&)
{
    auto& road = session.state<Expedition>();
    // A road that isn't open has nothing to reset, so the rivals can't be drawn anew without
    // paying keys to open it first.
    if (!road.open)
        return session.send(msg::ResetReply, ResetResult::AtTheStart);

    // The new rivals are measured against the team's power now. The skip counters and the skip
    // setting are kept.
    road.stages = layRoad(session.player());
    road.current = 1;
    road.bonus = 0;
    road.open = road.fallen = false;
    session.send(msg::ResetReply, ResetResult::Done);
    sendList(session);
}

void skip(Session& session, Reader& request)
{
    auto& road = session.state<Expedition>();
    // Each reason for refusal becomes WrongStage here, so a fallen team or a closed road can't be
    // skipped past either.
    if (checkChallenge(road, request.get<u16>()) != FightResult::Fought)
        return session.send(msg::SkipReply, SkipResult::WrongStage);
    if (!road.allowSkip)
        return session.send(msg::SkipReply, SkipResult::NotAllowed);
    if (!session.player().pay(Currency::Gold, kSkipPrice))
        return session.send(msg::SkipReply, SkipResult::TooPoor);

    ++road.skips;
    passStage(session.player(), road);
    session.send(msg::SkipReply, SkipResult::Done);
    sendList(session);
}

// The settings window redraws on these two replies, so the list goes first.

void setSkip(Session& session, Reader& request)
{
    const bool allow = request.get<bool>();
    // Only switching on needs the VIP level; switching off is open to everyone.
    if (allow && session.role().vipLevel < kSkipVip)
        return session.send(msg::SetSkipReply, SetSkipResult::VipTooLow);

    session.state<Expedition>().allowSkip = allow;
    sendList(session);
    session.send(msg::SetSkipReply, SetSkipResult::Done);
}

void collect(Session& session, Reader&)
{
    auto& road = session.state<Expedition>();
    // skipsCollected never exceeds the smaller of skips and the limit, so testing for equality is
    // enough here and below.
    if (road.skipsCollected == kCollectableSkips)
        return session.send(msg::CollectReply, CollectResult::LimitReached);
    if (road.skipsCollected == road.skips)
        return session.send(msg::CollectReply, CollectResult::NothingEarned);

    // Pays only for skips not yet collected: with 7 skips and 4 collected, 3 * 2 = 6 energy. Skips
    // beyond the tenth earn nothing.
    const auto earned = u8(std::min<u16>(road.skips, kCollectableSkips));
    session.player().restore(Stamina::Energy, u16((earned - road.skipsCollected) * kEnergyPerSkip));
    road.skipsCollected = earned;
    sendList(session);
    session.send(msg::CollectReply, CollectResult::Done);
}

void setUp(Player& player)
{
    // Enough keys for three openings for a veteran and for one otherwise.
    player.role.keyNumber = player.isVeteran() ? 3 * kKeysToOpen : kKeysToOpen;
}

const Feature kExpedition{.start = setUp,
                          .handlers = {{msg::List, list},
                                       {msg::Open, openRoad},
                                       {msg::Rival, showRival},
                                       {msg::Challenge, challenge},
                                       {msg::Claim, claim},
                                       {msg::Rebirth, rebirth},
                                       {msg::Reset, reset},
                                       {msg::Skip, skip},
                                       {msg::SetSkip, setSkip},
                                       {msg::Collect, collect}}};

} // namespace

// The first road is laid with the state itself, so the list can be shown before the road is
// opened.
Expedition::Expedition(Player& player) : stages(layRoad(player)) {}

} // namespace sandbox

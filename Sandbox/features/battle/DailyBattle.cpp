/*
 * Runs four types of daily battle, each with its own allowance of fights and resets. The info
 * reply lists every type's levels and open days with what is left; a fight is checked against that
 * allowance, the role's level and its energy, and only a win uses it up. Once a type's fights are
 * gone, gold and a high enough VIP level buy them back.
 */
#include "Sandbox/game/Feature.h"
#include "Sandbox/net/Single.h"
#include "Sandbox/world/Fight.h"
#include "Sandbox/world/Reward.h"

#include <array>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    Info = 10222,
    InfoReply = 10223,
    Fight = 10226,
    FightReply = 10227,
    Reset = 10228,
    ResetReply = 10229,
};
}

enum class FightResult : u8 { Fought = 0, NoFightsLeft = 1, NoEnergy = 2, LevelTooLow = 3, UnknownLevel = 5 };
enum class ResetResult : u8 { Done = 0, VipTooLow = 1, NoResetsLeft = 2, FightsLeft = 3, TooPoor = 4 };
enum class ResetOffer : u8 { None = 0, Shown = 1, UsedUp = 3 };

constexpr u8 kTypeCount = 4;
constexpr u8 kFightsPerDay = 2;
constexpr u8 kEnergyPerFight = 10;
constexpr u16 kResetPrice = 50;
// Players of VIP level 5 and 6 are shown the reset but are still refused it, as reset() asks for
// level 7.
constexpr u8 kVipLevelToSeeResets = 5;
constexpr u8 kVipLevelToReset = 7;

/// Monday is 1. It is for the client to keep to them, because only it knows the player's time zone.
constexpr std::array<u8, 4> kOpenDays[kTypeCount] = {{1, 3, 5, 7}, {2, 4, 6, 7}, {2, 3, 6, 7}, {1, 4, 5, 7}};

struct Allowance {
    u8 fights = kFightsPerDay;
    u8 resets = 1;
};

// Types are added by operator[] when first looked at, so a missing entry stands for a full
// allowance of two fights and one reset.
struct Dailies {
    std::map<u8, Allowance> byType;
};

std::vector<Row> levelsOf(u8 type)
{
    std::vector<Row> levels = tables().rows("chapter/chapter_daily_mission.xml", "Dungeons|Dungeon");
    std::erase_if(levels, [&](const Row& level) { return level.get<u8>("type") != type; });
    return levels;
}

ResetOffer offerFor(const Role& role, const Allowance& left)
{
    if (role.vipLevel < kVipLevelToSeeResets)
        return ResetOffer::None;
    return left.resets > 0 ? ResetOffer::Shown : ResetOffer::UsedUp;
}

void info(Session& session, Reader&)
{
    std::vector<Writer> types;
    for (u8 type = 1; type <= kTypeCount; ++type) {
        std::vector<std::pair<u32, u16>> levels;
        for (const Row& level : levelsOf(type))
            levels.emplace_back(level.get<u32>("ID"), level.get<u16>("level"));
        const Allowance& left = session.state<Dailies>().byType[type];
        types.push_back(Writer().put(type, levels, kOpenDays[type - 1], left.fights, kEnergyPerFight,
                                     offerFor(session.role(), left), kResetPrice, left.resets));
    }
    session.send(msg::InfoReply, types);
}

void fightLevel(Session& session, Reader& request)
{
    const auto type = request.get<u8>();
    // The id is looked up among the levels of all types, so the row's type has to be compared with
    // the requested one; otherwise a fight could be booked on another type's allowance.
    const auto level = tables().find("chapter/chapter_daily_mission.xml", "Dungeons|Dungeon", "ID", request.get<u32>());
    if (!level || level->get<u8>("type") != type)
        return session.send(msg::FightReply, FightResult::UnknownLevel);
    Player& player = session.player();
    Allowance& left = session.state<Dailies>().byType[type];
    if (left.fights == 0)
        return session.send(msg::FightReply, FightResult::NoFightsLeft);
    if (player.role.level < level->get<u16>("level"))
        return session.send(msg::FightReply, FightResult::LevelTooLow);
    // Spent last, so that the refusals above cost no energy. A defeat doesn't give it back.
    if (!player.spend(Stamina::Energy, kEnergyPerFight))
        return session.send(msg::FightReply, FightResult::NoEnergy);

    const FightSide guards = randomSide(session.random(), level->get<std::string>("Name"), level->get<u16>("level"));
    // The guards' strength comes from the row's suggest_power, whatever random side was drawn.
    const Fight result = fight(session.world(), playerSide(player), scaledTo(guards, level->get<u64>("suggest_power")));
    Reward reward;
    u8 stars = 0;
    if (result.won) {
        --left.fights;
        // Level 30 pays 3,000 coins and 60 experience. After a defeat the reward stays empty.
        reward = {.coin = 100 * level->get<u32>("level"), .experience = 2 * level->get<u32>("level")};
        reward.addItem(level->get<u16>("drop"), level->get<u32>("count"));
        // Each fallen fighter costs a star, but a win keeps at least one: one fallen gives 2, and
        // four give max(-1, 1) = 1.
        stars = u8(std::max(3 - result.attackersFallen(), 1));
    }
    grant(player, reward);
    session.send(msg::FightReply, FightResult::Fought, single(result), single(reward.asBattle()), stars);
}

void reset(Session& session, Reader& request)
{
    Allowance& left = session.state<Dailies>().byType[request.get<u8>()];
    if (session.role().vipLevel < kVipLevelToReset)
        return session.send(msg::ResetReply, ResetResult::VipTooLow);
    if (left.resets == 0)
        return session.send(msg::ResetReply, ResetResult::NoResetsLeft);
    if (left.fights != 0)
        return session.send(msg::ResetReply, ResetResult::FightsLeft);
    // Gold is taken only when nothing else stands in the way of the reset.
    if (!session.player().pay(Currency::Gold, kResetPrice))
        return session.send(msg::ResetReply, ResetResult::TooPoor);
    --left.resets;
    // Sets the count rather than adding to it, which comes to the same because no fights are left
    // here.
    left.fights = kFightsPerDay;
    session.send(msg::ResetReply, ResetResult::Done);
}

const Feature kDailyBattle{.handlers = {{msg::Info, info}, {msg::Fight, fightLevel}, {msg::Reset, reset}}};

} // namespace
} // namespace sandbox

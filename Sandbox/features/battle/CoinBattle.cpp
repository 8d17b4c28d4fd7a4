/*
 * Lets a player raid one of three coin vaults, within a daily-style count set by VIP level and
 * with a rest between raids. Won or lost, a raid is counted, starts the rest and pays coins.
 */
#include "Sandbox/features/commerce/Tasks.h"
#include "Sandbox/game/Feature.h"
#include "Sandbox/net/Single.h"
#include "Sandbox/world/Fight.h"
#include "Sandbox/world/Vip.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { Info = 10217, InfoReply = 10218, Fight = 10219, FightReply = 10220 };
}

enum class Result : u8 { Fought = 0, NoFightsLeft = 1, TooSoon = 2, LevelTooLow = 3 };

constexpr u32 kRestSeconds = 120;

// The role level a raid needs, the level its guards fight at and the coins for a win.
struct Vault {
    u16 roleLevel;
    u16 guardLevel;
    u32 coin;
};

constexpr Vault kVaults[] = {{12, 8, 20'000}, {30, 26, 60'000}, {50, 48, 150'000}};

struct Raids {
    u16 made = 0;
    u32 restsUntil = 0;
};

void info(Session& session, Reader&)
{
    const auto& raids = session.state<Raids>();
    session.send(msg::InfoReply, raids.made, raids.restsUntil);
}

void raid(Session& session, Reader& request)
{
    const auto level = request.get<u8>();
    if (level < 1 || level > std::size(kVaults))
        return fail("the coin battle has no level {}", level);
    const Vault& vault = kVaults[level - 1];
    auto& raids = session.state<Raids>();
    if (raids.made >= vipLimit(session.role(), "moneydungeon"))
        return session.send(msg::FightReply, Result::NoFightsLeft);
    // A raid at exactly restsUntil is allowed.
    if (session.now() < raids.restsUntil)
        return session.send(msg::FightReply, Result::TooSoon);
    if (session.role().level < vault.roleLevel)
        return session.send(msg::FightReply, Result::LevelTooLow);

    const Fight result =
        fight(session.world(), playerSide(session.player()), randomSide(session.random(), "Guards", vault.guardLevel));
    // A defeat still pays a quarter: 5,000 of the first vault's 20,000.
    const u32 coin = result.won ? vault.coin : vault.coin / 4;
    ++raids.made;
    // Set before the reply, which tells the client when the next raid may start.
    raids.restsUntil = session.now() + kRestSeconds;
    session.player().gain(Currency::Coin, coin);
    count(session.player(), Deed::CoinBattle);
    session.send(msg::FightReply, Result::Fought, raids.restsUntil, result.won, coin, single(result));
}

const Feature kCoinBattle{.handlers = {{msg::Info, info}, {msg::Fight, raid}}};

} // namespace
} // namespace sandbox

// The growth fund: bought once, it pays gold at each of its levels.

#include "Sandbox/game/Feature.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { List = 11986, ListReply = 11987, Claim = 11989, ClaimReply = 11990, Buy = 11991, BuyReply = 11992 };
}

// The numbers go to the client as they stand, so they must stay fixed. Three of the four refuse;
// claim() tests them in an order of its own, not in this one.
enum class ClaimResult : u8 { Claimed = 0, LevelTooLow = 1, NotBought = 2, AlreadyClaimed = 3 };
enum class BuyResult : u8 { Bought = 0, VipTooLow = 1, TooLittleGold = 2, AlreadyBought = 3 };
enum class TierState : u8 { NotYet = 0, Claimable = 1, Claimed = 2 };

// The tiers add up to 9100 gold in all, so a player who reaches level 70 gets back 9100 for these
// 1000.
constexpr u32 kPrice = 1000;
constexpr u8 kLeastVip = 2;

struct Tier {
    u16 level;
    u32 gold;
};

// The level doubles as the key of a tier: claim() finds the tier by it and Fund::claimed stores
// it, so no two tiers may share a level.
constexpr Tier kTiers[] = {{10, 300}, {20, 500}, {30, 800}, {40, 1000}, {50, 1500}, {60, 2000}, {70, 3000}};

struct Fund {
    bool bought = false;
    // Holds the levels of the tiers already paid out, not their positions in kTiers.
    std::vector<u16> claimed;
};

// Looks for the tier among the claimed ones first, so a paid tier stays Claimed whatever the
// player's level. For a buyer at level 35 who has claimed tier 10, tiers 20 and 30 are Claimable
// and 40 to 70 are NotYet.
TierState stateOf(const Session& session, const Tier& tier)
{
    const auto& fund = session.state<Fund>();
    if (std::ranges::find(fund.claimed, tier.level) != fund.claimed.end())
        return TierState::Claimed;
    return fund.bought && session.role().level >= tier.level ? TierState::Claimable : TierState::NotYet;
}

void sendList(Session& session, Reader&)
{
    std::vector<Writer> tiers;
    for (const Tier& tier : kTiers)
        tiers.push_back(Writer().put(tier.level, tier.gold, stateOf(session, tier)));
    session.send(msg::ListReply, u8{session.state<Fund>().bought}, tiers);
}

void buy(Session& session, Reader&)
{
    auto& fund = session.state<Fund>();
    if (fund.bought)
        return session.send(msg::BuyReply, BuyResult::AlreadyBought);
    if (session.role().vipLevel < kLeastVip)
        return session.send(msg::BuyReply, BuyResult::VipTooLow);
    // Paying comes after the other refusals because it is the one check that takes something.
    // Should it fail, bought stays false and the player can try again.
    if (!session.player().pay(Currency::Gold, kPrice))
        return session.send(msg::BuyReply, BuyResult::TooLittleGold);
    fund.bought = true;
    session.send(msg::BuyReply, BuyResult::Bought);
}

void claim(Session& session, Reader& request)
{
    // The client names a tier by its level. A level outside kTiers is a malformed request and goes
    // to fail() instead of getting a ClaimResult.
    const auto level = request.get<u16>();
    const Tier* tier = std::ranges::find(kTiers, level, &Tier::level);
    if (tier == std::end(kTiers))
        return fail("the fund has no tier at level {}", level);
    auto& fund = session.state<Fund>();
    // stateOf() answers NotYet both for a fund not bought and for a level too low, so these two
    // cases are tested apart to give the client the right refusal.
    if (!fund.bought)
        return session.send(msg::ClaimReply, ClaimResult::NotBought);
    if (stateOf(session, *tier) == TierState::Claimed)
        return session.send(msg::ClaimReply, ClaimResult::AlreadyClaimed);
    if (session.role().level < level)
        return session.send(msg::ClaimReply, ClaimResult::LevelTooLow);
    // Recording the level is what turns a second claim of the same tier into AlreadyClaimed.
    fund.claimed.push_back(level);
    session.player().gain(Currency::Gold, tier->gold);
    session.send(msg::ClaimReply, ClaimResult::Claimed);
}

const Feature kGrowthFund{.handlers = {{msg::List, sendList}, {msg::Buy, buy}, {msg::Claim, claim}}};

} // namespace
} // namespace sandbox

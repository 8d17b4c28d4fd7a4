// The recharge shop's day, the VIP gifts' daily reward, the month card, the recharge ranking and the level rush.

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Durations.h"
#include "Sandbox/world/Reward.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    VipDaily = 11013,
    VipDailyReply = 11014,
    VipDraw = 11015,
    VipDrawReply = 11016,
    CardInfo = 11913,
    CardInfoReply = 11914,
    CardBuy = 11915,
    CardBuyReply = 11916,
    CardDraw = 11917,
    CardDrawReply = 11918,
    DayPay = 11964,
    DayPayReply = 11965,
    LevelRush = 11966,
    LevelRushReply = 11967,
    Ranking = 11974,
    RankingReply = 11975,
    PayCheck = 10143,
    PayCheckReply = 10144,
};
}

// The recharge shop.

/// Today counts as a paying day: the packages show their first-purchase badge.
constexpr u8 kPayingDay = 1;

void sendDayPay(Session& session, Reader&)
{
    session.send(msg::DayPayReply, kPayingDay);
}

void checkPayment(Session& session, Reader&)
{
    session.send(msg::PayCheckReply, u8{0});
}

// The VIP gifts' daily reward.

enum class DrawResult : u8 { Claimed = 0, AlreadyClaimed = 1, NotVip = 2 };

struct VipDaily {
    bool drawn = false;
};

// Both the preview and the draw take the reward from here, so what is shown is what is granted.
// VIP 5 brings 20 * 5 = 100 of item 30008 and 1 + 5 / 3 = 2 of item 30001, the division rounding
// down; VIP 0 brings nothing.
Reward vipDailyReward(const Role& role)
{
    if (role.vipLevel == 0)
        return {};
    Reward reward;
    reward.addItem(30008, 20U * role.vipLevel).addItem(30001, 1U + role.vipLevel / 3U);
    return reward;
}

void sendVipDaily(Session& session, Reader&)
{
    session.send(msg::VipDailyReply, session.state<VipDaily>().drawn, vipDailyReward(session.role()).asMail());
}

void drawVipDaily(Session& session, Reader&)
{
    VipDaily& daily = session.state<VipDaily>();
    // Tested before the drawn flag, so a player without VIP is told NotVip and not granted an
    // empty reward that would use up the draw.
    if (session.role().vipLevel == 0)
        return session.send(msg::VipDrawReply, DrawResult::NotVip);
    if (daily.drawn)
        return session.send(msg::VipDrawReply, DrawResult::AlreadyClaimed);
    grant(session.player(), vipDailyReward(session.role()));
    daily.drawn = true;
    session.send(msg::VipDrawReply, DrawResult::Claimed);
}

// The month card.

enum class CardBuyResult : u8 { Bought = 0, NoGold = 1, PayMore = 2, Running = 3 };
enum class CardDrawResult : u8 { Drawn = 0, NoCard = 1, DrawnToday = 2 };

// Compared with goldTotalPaid, not with the gold at hand; the price below is then taken from the
// gold at hand. A total of exactly 300 is enough.
constexpr u16 kCardNeedsPaid = 300;
constexpr u16 kCardPrice = 250;
constexpr u16 kCardGoldPerDay = 100;
constexpr u8 kCardDays = 30;

struct MonthCard {
    // Zero means no card is running. A draw takes one off, so a card pays 30 * 100 = 3000 gold
    // over its 30 draws.
    u8 daysLeft = 0;
    bool drawnToday = false;
};

void sendCard(Session& session)
{
    const MonthCard& card = session.state<MonthCard>();
    session.send(msg::CardInfoReply, session.role().goldTotalPaid, card.daysLeft, card.drawnToday, kCardNeedsPaid,
                 kCardPrice, kCardGoldPerDay);
}

void sendCardInfo(Session& session, Reader&)
{
    sendCard(session);
}

void buyCard(Session& session, Reader&)
{
    MonthCard& card = session.state<MonthCard>();
    // The checks form one chain with the payment at its end, so gold is taken only if no card is
    // running and enough was paid in before.
    CardBuyResult result = CardBuyResult::Bought;
    if (card.daysLeft != 0)
        result = CardBuyResult::Running;
    else if (session.role().goldTotalPaid < kCardNeedsPaid)
        result = CardBuyResult::PayMore;
    else if (!session.player().pay(Currency::Gold, kCardPrice))
        result = CardBuyResult::NoGold;
    if (result == CardBuyResult::Bought) {
        card.daysLeft = kCardDays;
        // The new state of the card goes out ahead of the result, here as in drawCard().
        sendCard(session);
    }
    session.send(msg::CardBuyReply, result);
}

void drawCard(Session& session, Reader&)
{
    MonthCard& card = session.state<MonthCard>();
    // Besides refusing, this keeps the decrement below from running at zero, where the unsigned
    // count would wrap to 255.
    if (card.daysLeft == 0)
        return session.send(msg::CardDrawReply, CardDrawResult::NoCard);
    if (card.drawnToday)
        return session.send(msg::CardDrawReply, CardDrawResult::DrawnToday);
    session.player().gain(Currency::Gold, kCardGoldPerDay);
    card.drawnToday = true;
    --card.daysLeft;
    sendCard(session);
    session.send(msg::CardDrawReply, CardDrawResult::Drawn);
}

// The recharge ranking: a week that began yesterday, its other lines made up, the player's own line first. The ranks
// that nobody holds yet come last, as lines without a name.

struct Patron {
    const char* name;
    u32 recharged;
};

// Must stay sorted from most to least recharged: sendRanking() walks it once and slips the player
// in before the first patron they beat.
constexpr Patron kPatrons[] = {{"Goldbeard", 12800}, {"Amberlyn", 9600}, {"Ravensong", 4200}, {"Pipwick", 1800}};
constexpr u8 kRewardedRanks = 6;

// The rank must be at least 1, as it divides. Rank 1 gets 1000 of item 30008, 5 of item 30002 and
// the partner besides; rank 6 gets 1000 / 6 = 166 and 1. Capping the rank at 5 keeps that last
// count from falling to zero.
Reward rankReward(u8 rank)
{
    Reward reward;
    reward.addItem(30008, 1000U / rank).addItem(30002, 6U - std::min<u32>(rank, 5)).addItem(30203, 1);
    if (rank == 1)
        reward.partners.push_back({4040, 1});
    return reward;
}

struct RankingWeek {
    u32 begin = 0;
    u32 end = 0;
};

void sendRanking(Session& session, Reader&)
{
    // Kept by the world and not by the player, so everybody sees the same week. The first request
    // fixes it, a begin of 0 meaning not yet set, and it then ends six days after that request.
    RankingWeek& week = session.world().state<RankingWeek>();
    if (week.begin == 0) {
        week.begin = session.now() - kDay;
        week.end = week.begin + 7 * kDay;
    }
    const Role& role = session.role();
    struct Line {
        u8 rank;
        std::string name;
        u32 recharged;
        Reward reward;
        void write(Writer& out) const { out.put(rank, name, recharged, reward.asViews()); }
    };
    // The first line is the player's own summary, rank 0 meaning unranked. A player who has a rank
    // appears a second time further down, and that line carries the reward.
    std::vector<Line> lines{{0, role.name, role.goldTotalPaid, Reward{}}};
    const auto rankNext = [&](std::string name, u32 recharged) {
        // The summary line takes up index 0, so the size of the list before the push is exactly
        // the next free rank.
        const u8 rank = u8(lines.size());
        lines.push_back({rank, std::move(name), recharged, rankReward(rank)});
        return rank;
    };
    // A player with 5000 comes after Goldbeard and Amberlyn at rank 3, pushing Ravensong to 4 and
    // Pipwick to 5. On a tie the patron stays ahead, since the player must have strictly more.
    // Once the summary has its rank, the test fails and the player is not placed again.
    for (const Patron& patron : kPatrons) {
        if (lines.front().rank == 0 && role.goldTotalPaid > patron.recharged)
            lines.front().rank = rankNext(role.name, role.goldTotalPaid);
        rankNext(patron.name, patron.recharged);
    }
    // Places a player who beat no patron but did recharge something; one with nothing stays at
    // rank 0.
    if (lines.front().rank == 0 && role.goldTotalPaid > 0)
        lines.front().rank = rankNext(role.name, role.goldTotalPaid);
    // Runs up to seven lines: the summary and ranks 1 to 6. Without a ranked player, ranks 5 and 6
    // are the nameless ones.
    while (lines.size() <= kRewardedRanks)
        rankNext("", 0);
    session.send(msg::RankingReply, week.begin, week.end, lines);
}

// The level rush: a week from the server's opening, which was four days ago.

constexpr u32 kRushDays = 7;
constexpr u32 kOpenedDaysAgo = 4;

void sendLevelRush(Session& session, Reader&)
{
    const u32 opened = session.now() - kOpenedDaysAgo * kDay;
    const u32 end = opened + kRushDays * kDay;
    // With these constants 7 - 4 = 3 days remain, or 259200 seconds. The comparison matters if the
    // rush is made shorter than the time since the opening: the unsigned difference would wrap to
    // a huge number instead of stopping at 0.
    session.send(msg::LevelRushReply, opened, end > session.now() ? end - session.now() : 0U);
}

const Feature kPaidEvents{.handlers = {
                              {msg::DayPay, sendDayPay},
                              {msg::PayCheck, checkPayment},
                              {msg::VipDaily, sendVipDaily},
                              {msg::VipDraw, drawVipDaily},
                              {msg::CardInfo, sendCardInfo},
                              {msg::CardBuy, buyCard},
                              {msg::CardDraw, drawCard},
                              {msg::Ranking, sendRanking},
                              {msg::LevelRush, sendLevelRush},
                          }};

} // namespace
} // namespace sandbox

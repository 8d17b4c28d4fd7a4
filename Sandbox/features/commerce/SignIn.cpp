// The daily sign-in: a reward for each day of the month that the player signs in.

#include "Sandbox/features/commerce/SignIn.h"

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Reward.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    LoginRewards = 10139,
    LoginRewardsReply = 10140,
    DailyList = 11001,
    DailyListReply = 11002,
    Draw = 11005,
    DrawReply = 11006,
};
}

enum class DailyKind : u8 { Other = 1, SignIn = 2 };
enum class DrawResult : u8 { Signed = 1, Refused = 2 };

constexpr std::size_t kMonth = 30;

/// What days 2 to 5 bring, as the next-day preview of a new player's first days shows it (its rows 1 to 4).
const Reward kFeatured[] = {
    {.partners = {{4040, 1}}}, {.items = {{20404, 1}}}, {.partners = {{4050, 1}}}, {.partners = {{5010, 1}}}};

/// The reward of each day of the month: coins most days, with something better every few days.
const std::vector<Reward>& monthRewards()
{
    // Built on the first call and unchanged from then on, so the references that this and
    // rewardOf() return stay valid.
    static const std::vector<Reward> rewards = [] {
        std::vector<Reward> month;
        for (std::size_t day = 1; day <= kMonth; ++day) {
            Reward reward{.coin = u32(5000 + 1000 * day)};
            // The first rule that fits wins. Days 2 to 5 and multiples of 7 replace the whole
            // reward, coins included, while multiples of 5 and 3 add items to the coins. Day 10
            // brings 15000 coins and one item 30003; day 15 follows the rule of 5, not that of 3;
            // day 21 brings the gold and partner.
            if (day >= 2 && day < 2 + std::size(kFeatured))
                reward = kFeatured[day - 2];
            else if (day % 7 == 0)
                reward = {.gold = 100, .partners = {{1040, 1}}};
            else if (day % 5 == 0)
                reward.items = {{30003, 1}};
            else if (day % 3 == 0)
                reward.items = {{30001, 2}, {30101, 3}};
            month.push_back(reward);
        }
        return month;
    }();
    return rewards;
}

const Reward& rewardOf(u8 day)
{
    // Turns a day counted from 1 into an index and starts over after 30: day 1 gives (1 + 29) % 30
    // = 0, day 30 gives 29 and day 31 gives 0 again. Adding 29 instead of taking 1 off keeps day 0
    // from wrapping below zero; it lands on 29.
    return monthRewards()[(std::size_t(day) + kMonth - 1) % kMonth];
}

void setUp(Player& player)
{
    // A veteran begins on day 5, the last of the featured rewards; others begin on day 1 with its
    // 6000 coins.
    player.state<SignIn>().day = player.isVeteran() ? 5 : 1;
}

void sendLoginRewards(Session& session, Reader&)
{
    std::vector<Writer> rewards;
    for (const Reward& reward : monthRewards())
        rewards.push_back(reward.asMail());
    session.send(msg::LoginRewardsReply, rewards);
}

void sendDailyList(Session& session, Reader&)
{
    const auto& sign = session.state<SignIn>();
    const auto entry = [](DailyKind kind, u8 value, bool got) {
        // The writer runs after entry() has returned, so it must hold copies of the arguments and
        // not references to them.
        return [=](Writer& out) { out.put(kind, value, u8{got}); };
    };
    const std::vector<std::function<void(Writer&)>> entries{entry(DailyKind::Other, 0, false),
                                                            entry(DailyKind::SignIn, sign.day, sign.signedToday)};
    session.send(msg::DailyListReply, entries, std::vector<u8>{});
}

void draw(Session& session, Reader& request)
{
    const auto kind = request.get<DailyKind>();
    auto& sign = session.state<SignIn>();
    // The sign-in is the one kind that can be drawn; a second try on the same mark is refused as
    // well.
    if (kind != DailyKind::SignIn || sign.signedToday)
        return session.send(msg::DrawReply, DrawResult::Refused);
    // The day itself is left as it is, so the daily list goes on showing the same day, now with
    // its reward marked as received.
    sign.signedToday = true;
    grant(session.player(), rewardOf(sign.day));
    session.send(msg::DrawReply, DrawResult::Signed);
}

const Feature kSignIn{
    .start = setUp,
    .handlers = {{msg::LoginRewards, sendLoginRewards}, {msg::DailyList, sendDailyList}, {msg::Draw, draw}}};

} // namespace
} // namespace sandbox

// The timed activities: milestones of paying and spending, pay days, exchanges and free gifts.

#include "Sandbox/features/commerce/Activities.h"

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Agenda.h"
#include "Sandbox/world/ItemIds.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/World.h"

#include <algorithm>
#include <set>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    List = 11901,
    ListReply = 11902,
    Detail = 11910,
    DetailReply = 11911,
    Claim = 11920,
    ClaimReply = 11921,
    // This and the next two answer no request: two are pushed when gold is spent, the last when an
    // activity ends.
    DrawUpdate = 11940,
    ValueUpdate = 11941,
    ListChanged = 11968,
};
}

enum class ClaimResult : u8 { Claimed = 1, Refused = 2 };

using Kind = Activities::Kind;

constexpr u16 kUnlimited = 65535;
constexpr u32 kDay = 86400;
/// The flash sale ends soon after the login, to be seen ending.
constexpr u32 kFlashSeconds = 90;
constexpr u16 kStarStone = 30002;
constexpr u16 kVulpa = 4040;

/// Whether the kind counts its open claims, as milestones do, or only those made against the maximum.
bool countsOpenClaims(Kind kind)
{
    // The kinds named here are limited by comparing the claims made with the maximum. A kind added
    // to the enum counts open claims unless it is listed too.
    return kind != Kind::Exchange && kind != Kind::ExchangeMore && kind != Kind::Get;
}

// Reads the role's own totals instead of keeping a copy, so a milestone opens by itself once the
// total has grown.
u32 progressOf(const Player& player, Kind kind)
{
    switch (kind) {
    case Kind::TotalPay: return player.role.goldTotalPaid;
    case Kind::TotalConsume: return player.role.goldUsed;
    case Kind::PayDays: return player.role.goldTotalPaid > 0 ? 1 : 0;
    default: return 0;
    }
}

/// The value that the client shows: the amount paid is sent in tenths.
u32 shownProgress(const Player& player, Kind kind)
{
    // For display only. A total of 100 paid is sent as 1000, while openClaims compares the plain
    // 100 with the threshold.
    return kind == Kind::TotalPay ? progressOf(player, kind) * 10 : progressOf(player, kind);
}

// An entry without a threshold carries its count in the open field; a milestone works its own out
// from the progress. With 250 gold spent, the milestone at 200 gives 1 until it has been claimed
// and the one at 1000 gives 0. A milestone never shows more than 1, whatever its maximum.
u16 openClaims(const Player& player, const Activities::Activity& activity, const Activities::Entry& entry)
{
    if (!countsOpenClaims(activity.kind))
        return 0;
    if (entry.threshold == 0)
        return entry.open;
    return progressOf(player, activity.kind) >= entry.threshold && entry.claimed < entry.maximum ? 1 : 0;
}

// Serves both the detail reply and the login notice, so a change to the field order here changes
// both messages.
void writeDetail(Writer& out, const Player& player, const Activities::Activity& activity)
{
    std::vector<Writer> entries;
    for (const auto& entry : activity.entries) {
        std::vector<Writer> costs;
        for (const Writer& view : entry.cost.asViews())
            costs.push_back(view);
        entries.push_back(Writer().put(entry.id, entry.description, entry.maximum, entry.claimed,
                                       openClaims(player, activity, entry), entry.reward.asFull(), costs));
    }
    // An end of 0 is sent as it stands, and the flag after the progress is then 1 to mark an
    // activity without end.
    out.put(activity.id, activity.kind, activity.description, entries, activity.begin, activity.end,
            shownProgress(player, activity.kind), u8{activity.end == 0}, u8{0});
}

/// Those that have not ended.
std::vector<Writer> listOf(const Activities& activities, u32 now)
{
    std::vector<Writer> rows;
    // The end is exclusive, as in claim: an activity is gone from the list in the very second that
    // its end names. The begin is not looked at here; claim checks it.
    for (const auto& activity : activities.list) {
        if (activity.end == 0 || now < activity.end)
            rows.push_back(Writer().put(activity.id, activity.icon, activity.name));
    }
    return rows;
}

void sendList(Session& session, Reader&)
{
    session.send(msg::ListReply, listOf(session.state<Activities>(), session.now()));
}

void sendDetail(Session& session, Reader& request)
{
    const auto id = request.get<u16>();
    // Searches the whole list, so the detail of an activity that has ended can still be asked for.
    const Activities::Activity* activity = session.state<Activities>().find(id);
    if (!activity)
        return fail("there is no activity {}", id);
    Writer detail;
    writeDetail(detail, session.player(), *activity);
    session.send(msg::DetailReply, detail);
}

// Makes every check before the first change, so a refused claim costs the player nothing and
// leaves the entry as it was. An unknown activity is answered with a refusal, an unknown entry
// with a failure.
void claim(Session& session, Reader& request)
{
    const auto activityId = request.get<u16>();
    const auto entryId = request.get<u16>();
    Activities::Activity* activity = session.state<Activities>().find(activityId);
    if (!activity)
        return session.send(msg::ClaimReply, ClaimResult::Refused);
    const auto entry = std::ranges::find(activity->entries, entryId, &Activities::Entry::id);
    if (entry == activity->entries.end())
        return fail("activity {} has no entry {}", activityId, entryId);

    Player& player = session.player();
    const bool counted = countsOpenClaims(activity->kind);
    // An exchange with a maximum of 3 passes with 0, 1 or 2 claims made and is refused at 3. The
    // unlimited maximum skips the comparison.
    const bool allowed = counted ? openClaims(player, *activity, *entry) > 0
                                 : entry->maximum == kUnlimited || entry->claimed < entry->maximum;
    if (!allowed || session.now() < activity->begin || (activity->end != 0 && session.now() >= activity->end))
        return session.send(msg::ClaimReply, ClaimResult::Refused);
    auto& items = player.state<Items>();
    // All costs are checked before the next loop takes any, or a shortage of the second item would
    // lose the player the first. Each item is compared on its own, so a cost must name an item
    // once, and only the item list of a cost is charged.
    for (const auto& cost : entry->cost.items) {
        if (items.count(cost.templateId) < cost.count)
            return session.send(msg::ClaimReply, ClaimResult::Refused);
    }
    for (const auto& cost : entry->cost.items)
        (void)items.consume(cost.templateId, cost.count);

    ++entry->claimed;
    // The free gift has neither a threshold nor open claims, as its kind is limited by the
    // maximum. Without the second test its count would wrap from 0 to 65535.
    if (entry->threshold == 0 && entry->open > 0)
        --entry->open;
    grant(player, entry->reward);
    // Worked out after the counters have moved, so the client gets the numbers left after this
    // claim.
    session.send(msg::ClaimReply, ClaimResult::Claimed, activityId, entryId, entry->claimed,
                 openClaims(player, *activity, *entry));
}

const Feature kActivities{.handlers = {{msg::List, sendList}, {msg::Detail, sendDetail}, {msg::Claim, claim}}};

// Leaves the threshold and the open count at 0. For a kind that counts open claims the caller must
// set one of them, or the entry can never be claimed.
Activities::Entry entry(u16 id, std::string description, Reward reward, u16 maximum = 1)
{
    return {.id = id, .description = std::move(description), .maximum = maximum, .reward = std::move(reward)};
}

// Keeps the default maximum of 1, so each step is claimed once.
Activities::Entry milestone(u16 id, std::string description, u32 threshold, Reward reward)
{
    auto made = entry(id, std::move(description), std::move(reward));
    made.threshold = threshold;
    return made;
}

} // namespace

Activities::Activities(Player& player)
{
    const u32 now = player.world().now();
    // A day in the past, so that every activity here is already open when the state is made.
    const u32 begin = now - kDay;
    const u32 end = now + 7 * kDay;

    auto welcome = entry(1, "Play during the festival", Reward{.gold = 50});
    // The festival's kind counts open claims and this entry has no threshold, so this 1 is what
    // lets it be claimed; the claim takes it back to 0.
    welcome.open = 1;
    auto lion = entry(1, "2 Summoning Keys for Vulpa", Reward{.partners = {{kVulpa, 1}}}, 3);
    lion.cost = Reward{.items = {{item_id::SummoningKey, 2}}};
    auto stone = entry(1, "3 Evolution Stones for a Star Stone", Reward{.items = {{kStarStone, 1}}}, 5);
    stone.cost = Reward{.items = {{item_id::EvolutionStone, 3}}};
    auto daily =
        entry(1, "A gift for every visit", Reward{.coin = 20000, .items = {{item_id::HoneyPot, 2}}}, kUnlimited);
    // The kind of activity 9 counts open claims, so this number allows one claim even though the
    // maximum is unlimited.
    daily.open = 1;
    auto flash = entry(1, "Claim before the sale ends", Reward{.gold = 20});
    flash.open = 1;

    // The values follow the field order of Activity, and a row that leaves out the last one gets
    // no detail in the notice. Activity ids must be unique, since find returns the first match;
    // entry ids need to be unique only within their activity.
    list = {
        {1,
         "event_festival.png",
         "Festival",
         Kind::Description,
         "The summer festival is here! Play every day for gold and prizes.",
         {welcome},
         begin,
         0,
         true},
        {2,
         "event_recharge.png",
         "Recharge Rewards",
         Kind::TotalPay,
         "Recharge gold and collect a prize at each step.",
         {milestone(1, "Recharge 100 gold", 100, Reward{.coin = 50000}),
          milestone(2, "Recharge 500 gold", 500, Reward{.items = {{kStarStone, 1}}}),
          milestone(3, "Recharge 2000 gold", 2000, Reward{.partners = {{kVulpa, 1}}})},
         begin,
         end,
         true},
        {3,
         "event_spend.png",
         "Big Spender",
         Kind::TotalConsume,
         "Every piece of gold spent counts.",
         {milestone(1, "Spend 200 gold", 200, Reward{.coin = 30000, .items = {{item_id::Apple, 5}}}),
          milestone(2, "Spend 1000 gold", 1000, Reward{.items = {{item_id::SummoningKey, 3}}})},
         begin,
         end},
        {4,
         "event_days.png",
         "Loyal Patron",
         Kind::PayDays,
         "Recharge on different days for growing prizes.",
         {milestone(1, "Recharge on 1 day", 1, Reward{.gold = 30}),
          milestone(2, "Recharge on 3 days", 3, Reward{.gold = 120})},
         begin,
         end},
        {5,
         "event_exchange.png",
         "Stone Trader",
         Kind::Exchange,
         "Trade your stones for rarer ones.",
         {stone},
         begin,
         end},
        {6,
         "event_lion.png",
         "Fox Den",
         Kind::ExchangeMore,
         "Bring Summoning Keys and Vulpa joins you.",
         {lion},
         begin,
         end},
        {7,
         "event_gift.png",
         "Daily Gift",
         Kind::Get,
         "A free gift, once.",
         {entry(1, "Free for everyone", Reward{.items = {{item_id::HoneyPot, 3}}})},
         begin,
         end},
        {8,
         "event_pack.png",
         "Starter Pack",
         Kind::SpecificPay,
         "Buy the 60 gold pack for a bonus.",
         {milestone(1, "Buy the 60 gold pack", 60, Reward{.items = {{item_id::EvolutionStone, 2}}})},
         begin,
         end},
        {9,
         "event_back.png",
         "Gold Back",
         Kind::ConsumeBack,
         "A part of what you spend comes back.",
         {daily},
         begin,
         end},
        {10,
         "event_flash.png",
         "Flash Sale",
         Kind::Get,
         "Quick, it is nearly over!",
         {flash},
         begin,
         now + kFlashSeconds},
    };

    // An activity that ends leaves the list, and the client is told that the list has changed.
    std::set<u32> ends;
    // Eight activities share one end and the flash sale has its own, so the set brings two pushes
    // instead of nine. The comparison also leaves out an end of 0, which would make the delay
    // below wrap around.
    for (const auto& activity : list) {
        if (activity.end > now)
            ends.insert(activity.end);
    }
    // The push carries no data and nothing is erased from the list; when the client asks again,
    // listOf leaves the ended activity out.
    for (const u32 at : ends)
        later(player.world(), at - now, [&player] { player.send(msg::ListChanged); });
}

// The pointer leads into the list itself, so claim can change the counters through it. It holds
// only as long as the list is not resized.
Activities::Activity* Activities::find(u16 id)
{
    const auto found = std::ranges::find(list, id, &Activity::id);
    return found == list.end() ? nullptr : &*found;
}

void writeNoticeActivities(Writer& out, Player& player)
{
    const Activities& activities = player.state<Activities>();
    std::vector<Writer> details;
    for (const auto& activity : activities.list) {
        // The festival and the recharge rewards carry this flag; for the others the client sends a
        // Detail request.
        if (activity.detailInNotice)
            writeDetail(details.emplace_back(), player, activity);
    }
    out.put(listOf(activities, player.world().now()), details, u16{0});
}

// Call this after the payment, since it reads the total already spent. Going from 150 to 250 gold
// pushes the value 250, then 1 open claim for the step at 200 and 0 for the one at 1000. Nothing
// is stored here.
void noteGoldSpent(Player& player)
{
    for (const auto& activity : player.state<Activities>().list) {
        if (activity.kind != Kind::TotalConsume)
            continue;
        player.send(msg::ValueUpdate, activity.id, shownProgress(player, activity.kind));
        for (const auto& entry : activity.entries)
            player.send(msg::DrawUpdate, activity.id, entry.id, openClaims(player, activity, entry));
    }
}

} // namespace sandbox

// The item, badge and VIP shops of goods.xml and shop.xml, and the treasure shop's changing slots.

#include "Sandbox/features/commerce/Shops.h"

#include "Sandbox/features/commerce/Tasks.h"
#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Agenda.h"
#include "Sandbox/world/Durations.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/Reward.h"

#include <algorithm>
#include <map>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    BoughtCounts = 10701,
    BoughtCountsReply = 10702,
    Buy = 10704,
    BuyReply = 10705,
    TreasureInfo = 10731,
    TreasureInfoReply = 10732,
    TreasureBuy = 10734,
    TreasureBuyReply = 10735,
    TreasureOffer = 10737,
    TreasureRefresh = 10738,
    TreasureRefreshReply = 10739,
};
}

enum class BuyResult : u8 {
    Bought = 1,
    NoGold = 2,
    NoCoin = 3,
    NoBadge = 4,
    NotOnSale = 5,
    SoldOut = 6,
    VipTooLow = 7,
    RankTooLow = 8,
    NoContribution = 9,
};

enum class TreasureResult : u8 { Done = 0, AlreadyBought = 1, NoSuchSlot = 2, NoCoin = 3, NoGold = 4 };

// What the goods table holds where a condition or limit does not apply.
constexpr i32 kNoLimit = -1;
// Used for the rewards in the goods table and for the treasure slots alike; whatever has another
// type is handed out as a partner.
constexpr u8 kItemReward = 1;
constexpr u16 kRefreshToken = 30004;
constexpr u32 kRefreshGold = 10;
constexpr u32 kRefreshEvery = 3 * kHour;
constexpr std::size_t kSlots = 6;

/// The goods a shop lists, by shop.xml.
bool listed(u16 shopId, u16 goodsId)
{
    // The first shop entry with this id decides, later ones are not looked at. Ids are compared as
    // text, so an entry written 0012 would not match goods 12.
    for (const Row& shop : tables().rows("shop/shop.xml", "Shops|ShopItem")) {
        if (shop.get<u16>("ShopId") != shopId)
            continue;
        return std::ranges::any_of(shop.rows("GoodsID"),
                                   [&](const Row& entry) { return entry.content() == std::to_string(goodsId); });
    }
    return false;
}

/// Which count limits the goods: goods with a daily limit and none in all count by the day.
bool countsDaily(const Row& goods)
{
    // judge() reads the count that this picks and buy() raises it, so both must go by the same
    // answer, or a limit would be checked against a count that does not grow. Goods that need an
    // arena rank count in all, even with a daily limit.
    return goods.get<i32>("needPvPLevel") == kNoLimit && goods.get<i32>("BuyNum") == kNoLimit &&
           goods.get<i32>("BuyNumEveryDay") != kNoLimit;
}

BuyResult payFor(Player& player, u8 moneyType, u32 price)
{
    switch (moneyType) {
    case 1: return player.pay(Currency::Gold, price) ? BuyResult::Bought : BuyResult::NoGold;
    case 2: return player.pay(Currency::Coin, price) ? BuyResult::Bought : BuyResult::NoCoin;
    case 3: return player.pay(Currency::Badge, price) ? BuyResult::Bought : BuyResult::NoBadge;
    // Other money types have no currency here, so nothing is taken and the purchase is refused.
    default: return BuyResult::NoContribution;
    }
}

// Not a mere check: its last step takes the money. A result of Bought therefore means the goods
// are paid for, and the caller must hand them over and must not ask twice. The other conditions
// come first so that a refusal costs nothing.
BuyResult judge(Player& player, const ShopCounts& counts, const Row& goods, u16 shopId, u8 count)
{
    const Role& role = player.role;
    if (count == 0)
        return BuyResult::NotOnSale;
    if (role.vipLevel < goods.get<i32>("needVipLevel"))
        return BuyResult::VipTooLow;
    if (const auto rank = goods.get<i32>("needPvPLevel");
        rank != kNoLimit && (role.bestArenaRank == 0 || role.bestArenaRank > rank))
        return BuyResult::RankTooLow;
    const auto key = std::pair{shopId, goods.get<u16>("GoodsID")};
    // Looks the key up without adding it, which the const counts demand; goods not bought before
    // count as 0.
    const auto bought = [&](const auto& map) { return map.contains(key) ? map.at(key) : 0U; };
    if (countsDaily(goods)) {
        // The whole order must fit: with a limit of 5 and 3 bought, 2 more pass but 3 are refused
        // outright, not cut down to 2.
        if (bought(counts.today) + count > goods.get<u32>("BuyNumEveryDay"))
            return BuyResult::SoldOut;
    } else if (goods.get<i32>("BuyNum") != kNoLimit && bought(counts.total) + count > goods.get<u32>("BuyNum")) {
        return BuyResult::SoldOut;
    }
    return payFor(player, goods.get<u8>("MoneyType"), goods.get<u32>("Price") * count);
}

Reward rewardOf(const Row& goods, u8 count)
{
    Reward reward;
    for (const Row& entry : goods.rows("Reward")) {
        const auto id = entry.get<u16>("RewardValue");
        // An entry with 0 pieces still brings one per purchase. Buying 3 gives 15 where the table
        // says 5 and 3 where it says 0.
        const u32 each = std::max(entry.get<u32>("BuyNumOnce"), 1U) * count;
        if (entry.get<u8>("RewardType") == kItemReward)
            reward.addItem(id, each);
        else
            reward.partners.push_back({id, each});
    }
    return reward;
}

void sendCounts(Session& session, Reader&)
{
    const ShopCounts& counts = session.state<ShopCounts>();
    struct Line {
        u16 shop, goods, count;
        void write(Writer& out) const { out.put(shop, goods, count); }
    };
    std::vector<Line> total, today, ranked;
    // Purchases counted in all are split in two for the client: goods that need an arena rank go
    // to their own list. Goods no longer found in the table stay with the plain totals.
    for (const auto& [key, count] : counts.total) {
        const auto goods = tables().find("shop/goods.xml", "Goods|GoodsItem", "GoodsID", key.second);
        auto& list = goods && goods->get<i32>("needPvPLevel") != kNoLimit ? ranked : total;
        list.push_back({key.first, key.second, u16(count)});
    }
    for (const auto& [key, count] : counts.today)
        today.push_back({key.first, key.second, u16(count)});
    session.send(msg::BoughtCountsReply, total, today, ranked);
}

void buy(Session& session, Reader& request)
{
    const auto shopId = request.get<u16>();
    const auto goodsId = request.get<u16>();
    const auto count = request.get<u8>();

    const auto goods = tables().find("shop/goods.xml", "Goods|GoodsItem", "GoodsID", goodsId);
    // Both tests are needed: goods may exist in the table without being sold in the shop the
    // client named.
    if (!goods || !listed(shopId, goodsId))
        return session.send(msg::BuyReply, shopId, BuyResult::NotOnSale);
    Player& player = session.player();
    ShopCounts& counts = session.state<ShopCounts>();
    if (const auto result = judge(player, counts, *goods, shopId, count); result != BuyResult::Bought)
        return session.send(msg::BuyReply, shopId, result);

    // By now judge() has taken the money, so nothing below may refuse. The count is raised under
    // the same rule by which the limit was checked, a first purchase starting from 0.
    grant(player, rewardOf(*goods, count));
    (countsDaily(*goods) ? counts.today : counts.total)[{shopId, goodsId}] += count;
    // Needs the namespace in front, as the local variable count hides the function of that name.
    sandbox::count(player, Deed::ShopPurchase);
    session.send(msg::BuyReply, shopId, BuyResult::Bought);
}

// The treasure shop.

struct Pick {
    u8 type;
    u16 id;
    u32 num;
    u8 costType;
    u32 cost;
};

/// What the slots may hold: items (type 1) and partners, paid in gold (1) or coins (2).
constexpr Pick kTreasures[] = {
    {1, 30002, 2, 1, 50}, {1, 30001, 5, 2, 4000}, {1, 30203, 1, 1, 120}, {1, 21404, 3, 2, 6000}, {1, 30003, 1, 1, 90},
    {2, 3060, 1, 1, 400}, {1, 30104, 2, 2, 9000}, {1, 30202, 1, 1, 70},  {1, 21406, 2, 2, 5000}, {2, 2070, 1, 2, 30000},
};

// Draws without putting back: every pick leaves the copied pool, so no entry of kTreasures fills
// two slots. Clearing the old slots also drops their bought marks. The refresh time is left to the
// callers.
void fill(Treasures& shop, Random& random)
{
    std::vector<Pick> pool(std::begin(kTreasures), std::end(kTreasures));
    shop.slots.clear();
    for (u8 index = 1; index <= kSlots && !pool.empty(); ++index) {
        // With ten entries in the pool, a random 37 takes the one at position 7. The loop
        // condition has made sure the pool is not empty, which the remainder needs.
        const auto at = pool.begin() + std::ptrdiff_t(random.next() % pool.size());
        shop.slots.push_back({at->type, at->id, at->num, at->costType, at->cost, false, index});
        // Must follow the push, since erasing invalidates the iterator that the slot is copied
        // from.
        pool.erase(at);
    }
}

/// Renews the slots at every refresh time, and tells the client.
void scheduleRefresh(Player& player, u32 at)
{
    World& world = player.world();
    const u32 now = world.now();
    // A time already past gives a wait of 0 instead of an unsigned wrap. The callback keeps a
    // reference to the player, who must still exist when it runs. Each refresh plans the next one,
    // which keeps the chain going.
    later(world, at > now ? at - now : 0, [&player] {
        Treasures& shop = player.state<Treasures>();
        // The refresh time has been moved on since this run was planned, so the slots are left
        // alone and this run plans no further one.
        if (shop.nextRefresh > player.world().now())
            return;
        fill(shop, player.world().random);
        shop.nextRefresh = player.world().now() + kRefreshEvery;
        player.send(msg::TreasureOffer, shop.nextRefresh, shop.slots);
        scheduleRefresh(player, shop.nextRefresh);
    });
}

u64 priceOf(const Treasures& shop, const TreasureSlot& slot)
{
    // The first factor is widened so that the whole product is computed in 64 bits, and the
    // division comes last to lose no more than the final fraction. Two pieces at 50 with 8000
    // discounts cost 2 * 50 * 1 * 8000 / 10000 = 80.
    return u64{slot.num} * slot.cost * shop.multiplier * shop.discounts / 10000;
}

void sendTreasures(Session& session, Reader&)
{
    Treasures& shop = session.state<Treasures>();
    // Empty slots mean the shop has not been stocked for this player yet. Bought slots are marked
    // and not removed, so buying it out does not lead back here.
    if (shop.slots.empty()) {
        fill(shop, session.random());
        shop.nextRefresh = session.now() + kRefreshEvery;
        shop.saleEnd = session.now() + 2 * kDay;
        scheduleRefresh(session.player(), shop.nextRefresh);
    }
    session.send(msg::TreasureInfoReply, shop.saleName, shop.saleEnd, shop.multiplier, shop.discounts, shop.nextRefresh,
                 shop.slots);
}

void buyTreasure(Session& session, Reader& request)
{
    const auto index = request.get<u8>();
    Treasures& shop = session.state<Treasures>();
    const auto slot = std::ranges::find(shop.slots, index, &TreasureSlot::index);
    if (slot == shop.slots.end())
        return session.send(msg::TreasureBuyReply, TreasureResult::NoSuchSlot);
    if (slot->bought)
        return session.send(msg::TreasureBuyReply, TreasureResult::AlreadyBought);
    // Capped, because a plain cast would turn a price too large for 32 bits into a small one.
    const auto price = u32(std::min<u64>(priceOf(shop, *slot), UINT32_MAX));
    Player& player = session.player();
    // Cost type 2 is paid in coins, anything else in gold, and the refusal names the same
    // currency.
    if (slot->costType == 2 ? !player.pay(Currency::Coin, price) : !player.pay(Currency::Gold, price))
        return session.send(msg::TreasureBuyReply,
                            slot->costType == 2 ? TreasureResult::NoCoin : TreasureResult::NoGold);

    Reward reward;
    if (slot->type == kItemReward)
        reward.addItem(slot->typeId, slot->num);
    else
        reward.partners.push_back({slot->typeId, slot->num});
    grant(player, reward);
    // The slot stays in the list with this mark until the next fill, so a second purchase gets
    // AlreadyBought.
    slot->bought = true;
    count(player, Deed::ShopPurchase);
    session.send(msg::TreasureBuyReply, TreasureResult::Done, index);
}

void refreshTreasures(Session& session, Reader&)
{
    Player& player = session.player();
    Items& items = session.state<Items>();
    // A token is used up if there is one; gold is asked for only when there is none. The planned
    // refresh time does not change, so the slots still renew by themselves when it comes.
    if (!items.consume(kRefreshToken, 1) && !player.pay(Currency::Gold, kRefreshGold))
        return session.send(msg::TreasureRefreshReply, TreasureResult::NoGold);
    Treasures& shop = session.state<Treasures>();
    fill(shop, session.random());
    session.send(msg::TreasureRefreshReply, TreasureResult::Done, shop.slots);
}

const Feature kShops{.handlers = {
                         {msg::BoughtCounts, sendCounts},
                         {msg::Buy, buy},
                         {msg::TreasureInfo, sendTreasures},
                         {msg::TreasureBuy, buyTreasure},
                         {msg::TreasureRefresh, refreshTreasures},
                     }};

} // namespace

void TreasureSlot::write(Writer& out) const
{
    // The cost goes out per piece and before the sale; the multiplier and discounts that priceOf()
    // applies are sent beside the slots by sendTreasures().
    out.put(type, typeId, num, costType, cost, bought, index);
}

} // namespace sandbox

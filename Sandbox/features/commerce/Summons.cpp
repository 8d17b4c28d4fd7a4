// Summons: gold draws, item draws paid with summoning keys, and the free draws that come back with time.

#include "Sandbox/features/commerce/Activities.h"
#include "Sandbox/features/commerce/Tasks.h"
#include "Sandbox/game/Feature.h"
#include "Sandbox/world/ItemIds.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/Reward.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    Draw = 12003,
    DrawReply = 12004,
    BoxInfo = 12007,
    BoxInfoReply = 12008,
    SummonItem = 12012,
    FreeTime = 12013,
    FreeTimeReply = 12014,
};
}

enum class Result : u8 { Drawn = 1, TooPoor = 2, NoFreeDraws = 3, TooFewKeys = 4 };
enum class Kind : u8 { Item = 0, One = 1, Ten = 2, TenItems = 3 };

constexpr u32 kBox = 24001;
constexpr u32 kCostOne = 280;
// Ten draws for the price of nine: 9 * 280 = 2520.
constexpr u32 kCostTen = 2520;
/// In tenths of a percent of the price.
constexpr u32 kDiscount = 900;
constexpr u32 kSaleSeconds = 3 * 86400;
// How many free item draws a player starts with. They are spent one at a time with kFreeItemWait
// seconds between them, ten minutes; the free gold draw returns after a day.
constexpr u8 kFreeDraws = 5;
constexpr u32 kFreeItemWait = 600;
constexpr u32 kFreeGoldWait = 86400;

/// What a draw can bring: a partner (kind 7) or an item (kind 6).
struct Prize {
    u8 kind;
    u16 templateId;
    u16 count;
};

// One pool serves all four kinds of draw. Five of its twelve entries are partners and seven are
// items.
constexpr Prize kPool[] = {
    {7, 1010, 1},  {7, 2030, 1},  {7, 3010, 1},  {7, 4040, 1},  {6, 30101, 3}, {6, 30102, 2},
    {6, 30001, 1}, {6, 20304, 1}, {6, 21404, 2}, {6, 20504, 1}, {7, 2050, 1},  {6, 30002, 1},
};

struct SummonBox {
    // The sale runs for three days from the moment this state is made. The free times start at 0,
    // which is already past, so both free draws are open at once.
    explicit SummonBox(Player& player) : saleEnds(player.world().now() + kSaleSeconds) {}

    u32 saleEnds;
    u32 freeGoldTime = 0;
    u32 freeItemTime = 0;
    u8 freeItemsLeft = kFreeDraws;
};

u32 goldPrice(const Session& session, u32 price)
{
    // Multiplies before dividing, as 900 / 1000 alone would be 0 in whole numbers. During the sale
    // one draw costs 280 * 900 / 1000 = 252 and ten cost 2268; from the second saleEnds on, the
    // full price holds. The box info and pay() both ask here, so the price shown is the price
    // taken.
    return session.now() < session.state<SummonBox>().saleEnds ? price * kDiscount / 1000 : price;
}

void sendBoxInfo(Session& session, Reader&)
{
    const auto& box = session.state<SummonBox>();
    // The summon item, which only this push names.
    session.send(msg::SummonItem, u32{0}, u32{0}, u32{item_id::SummoningKey}, u32{1}, u32{0}, u32{0});
    const bool onSale = session.now() < box.saleEnds;
    // The prices are those that a draw costs now, the sale's cut included.
    session.send(msg::BoxInfoReply, u16{1}, u16{1}, goldPrice(session, kCostOne), goldPrice(session, kCostTen), onSale,
                 kDiscount, box.saleEnds);
}

void sendFreeTime(Session& session, Reader&)
{
    const auto& box = session.state<SummonBox>();
    session.send(msg::FreeTimeReply, box.freeGoldTime, box.freeItemTime, box.freeItemsLeft);
}

std::optional<Result> payGold(Player& player, u32 price)
{
    if (!player.pay(Currency::Gold, price))
        return Result::TooPoor;
    // Reached only after the payment went through, so a refused draw is not noted as spending.
    noteGoldSpent(player);
    return std::nullopt;
}

/// Pays for the draw; a refusal when it cannot be paid.
std::optional<Result> pay(Session& session, Kind kind)
{
    // An empty result means the draw is paid for, be it free, by key or by gold. A free draw goes
    // first where one is open, so keys and gold are kept until it is used up or waiting.
    auto& box = session.state<SummonBox>();
    Player& player = session.player();
    const u32 now = session.now();
    switch (kind) {
    case Kind::Item:
        if (box.freeItemsLeft > 0 && box.freeItemTime <= now) {
            --box.freeItemsLeft;
            // After the fourth free draw one is left and the wait starts again; after the fifth
            // the time goes to 0, as there is no next draw to wait for.
            box.freeItemTime = box.freeItemsLeft > 0 ? now + kFreeItemWait : 0;
            return std::nullopt;
        }
        return player.state<Items>().consume(item_id::SummoningKey) ? std::nullopt : std::optional{Result::TooFewKeys};
    case Kind::One:
        if (box.freeGoldTime <= now) {
            box.freeGoldTime = now + kFreeGoldWait;
            return std::nullopt;
        }
        return payGold(player, goldPrice(session, kCostOne));
    // Draws of ten have no free variant: this one costs gold, the next one ten keys.
    case Kind::Ten: return payGold(player, goldPrice(session, kCostTen));
    case Kind::TenItems:
        return player.state<Items>().consume(item_id::SummoningKey, 10) ? std::nullopt
                                                                        : std::optional{Result::TooFewKeys};
    }
    // A kind outside the enum would end up here and count as paid, so draw() must check the range
    // before it calls pay().
    return std::nullopt;
}

void draw(Session& session, Reader& request)
{
    const auto box = request.get<u32>();
    const auto kind = request.get<Kind>();
    // The kind comes straight from the client and may hold any number, so it is checked before
    // pay() switches on it.
    if (box != kBox || u8(kind) > u8(Kind::TenItems))
        return fail("there is no draw of kind {} from box {}", u8(kind), box);
    // Payment comes before the first random pick. A refusal ends the request here with nothing
    // drawn, granted or counted.
    if (const auto refusal = pay(session, kind))
        return session.send(msg::DrawReply, *refusal);

    // Must agree with what pay() charged: both kinds of ten get ten picks, the others one.
    const int draws = kind == Kind::Ten || kind == Kind::TenItems ? 10 : 1;
    std::vector<Writer> prizes;
    Reward won;
    for (int draw = 0; draw < draws; ++draw) {
        // The pool is not used up by a pick, so the same prize can come more than once in a draw
        // of ten.
        const Prize& prize = session.random().pick(kPool);
        // The client gets the prizes one by one in the order drawn, while won gathers them so that
        // they are granted in a single step after the loop.
        prizes.push_back(Writer().put(prize.kind, prize.templateId, prize.count));
        if (prize.kind == 7)
            won.partners.push_back({prize.templateId, prize.count});
        else
            won.addItem(prize.templateId, prize.count);
    }
    grant(session.player(), won);
    // A draw of ten counts as ten summons, not as one.
    count(session.player(), Deed::Summon, u32(draws));
    session.send(msg::DrawReply, Result::Drawn, prizes);
}

const Feature kSummons{.handlers = {{msg::Draw, draw}, {msg::BoxInfo, sendBoxInfo}, {msg::FreeTime, sendFreeTime}}};

} // namespace
} // namespace sandbox

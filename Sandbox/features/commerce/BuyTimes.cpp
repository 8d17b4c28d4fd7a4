// Buying energy, discovery times, arena times and coins with gold.

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Vip.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { Buy = 10105, BuyReply = 10106 };
}

enum class Result : u8 { Bought = 1, NoGold = 2, LimitReached = 3 };

/// Where the tables say what one kind of purchase costs, how often it may be made and what it restores.
struct Ware {
    u8 kind;
    const char* prices;
    const char* limit;
    // May be null only where there is no stamina, since buy reads it for the other wares.
    const char* amount = nullptr;
    /// None for coins.
    std::optional<Stamina> stamina;
};

constexpr Ware kWares[] = {
    {1, "rolebuy|rolebuyenergy|energybuy", "energybuymax", "energyrecovery", Stamina::Energy},
    {2, "rolebuy|rolebuydiscover|discoverbug", "dicoverybuymax", "dicoveryrecovery", Stamina::Discovery},
    {3, "rolebuy|rolebuyPVPtime|PVP", "pvpbuymax", "pvprecovery", Stamina::Arena},
    {5, "rolebuy|rolebuycoin|coinbug", "coinbuymax", nullptr, std::nullopt},
};

// Takes the number of purchases already made, so the first one looks up the price row for 0. With
// a limit of 3 the counts 0, 1 and 2 pass; a count without a price row is treated as the limit
// too. Gold is taken last, so reaching the limit costs nothing.
Result charge(Player& player, const Ware& ware, u16 bought)
{
    const auto price = tables().find("role_dailybuy.xml", ware.prices, "times", bought);
    if (!price || bought >= vipLimit(player.role, ware.limit))
        return Result::LimitReached;
    return player.pay(Currency::Gold, price->get<u32>("gold")) ? Result::Bought : Result::NoGold;
}

void buy(Session& session, Reader& request)
{
    const auto kind = request.get<u8>();
    const Ware* ware = std::ranges::find(kWares, kind, &Ware::kind);
    if (ware == std::end(kWares))
        return fail("there is no purchase of kind {}", kind);

    Player& player = session.player();
    // A reference, so that the increment below lands in the player's own counter.
    u16& bought = ware->stamina ? player.meter(*ware->stamina).buyTimes : player.role.coinBuyTimes;
    if (const Result result = charge(player, *ware, bought); result != Result::Bought)
        return session.send(msg::BuyReply, result, kind);
    ++bought;

    if (ware->stamina) {
        // The amount comes from the table's first row, whatever the player's VIP level.
        player.restore(*ware->stamina, tables().rows("vip_limit.xml", "rolevip").front().get<u16>(ware->amount));
        return session.send(msg::BuyReply, Result::Bought, kind, player.meter(*ware->stamina).value, bought);
    }
    const u32 coins = player.role.coinsPerExchange();
    player.gain(Currency::Coin, coins);
    // The zero after the kind fills the place where the stamina reply has the meter's new value;
    // the last two fields are sent for coins only.
    session.send(msg::BuyReply, Result::Bought, kind, u16{0}, bought, coins, u32{0});
}

const Feature kBuyTimes{.handlers = {{msg::Buy, buy}}};

} // namespace
} // namespace sandbox

// The star upgrade and its preview. An upgraded partner keeps its uid, and so its place and equipment.

#include "Sandbox/game/Feature.h"
#include "Sandbox/net/Single.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/Partners.h"
#include "Sandbox/world/Tables.h"

#include <set>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { Upgrade = 10477, UpgradeReply = 10478, Preview = 10479, PreviewReply = 10480 };
}

enum class Result : u8 {
    Done,
    NoSuchPartner,
    LastForm,
    LevelTooLow,
    WrongCardCount,
    NoSuchCard,
    TooFewCoins,
    TooFewStones,
    CardInTeam,
    WrongCard,
    CardLevelled,
    CardEvolved,
    OwnMaterial,
};

constexpr const char* kTable = "data_ger_up_star.xml";

// Empty when the table has no step from the partner's type, which makes that type the last form.
std::optional<Row> costOf(const Partner& partner)
{
    return tables().find(kTable, "up_stars|up_star", "stepIcon", partner.typeId);
}

// Needs a partner whose type has a template. Callers run checkPartner() first, so that there is a
// next form at all.
u32 nextType(const Partner& partner)
{
    return partnerTemplate(partner.typeId)->get<u32>("upstarpetid");
}

// Both the preview and the upgrade start here. Only after Done may costOf() be used without a
// test.
Result checkPartner(const Partner* partner)
{
    if (!partner)
        return Result::NoSuchPartner;
    return costOf(*partner) ? Result::Done : Result::LastForm;
}

// The first rule that a card breaks decides the answer. The partner must have passed
// checkPartner(), as its cost row is read here.
Result checkCard(Player& player, const Partner& partner, u64 cardUid)
{
    const Partner* card = findPartner(player, cardUid);
    if (!card)
        return Result::NoSuchCard;
    // payFor() erases the cards and upgrade() goes on using the partner, so it cannot be one of
    // them.
    if (card == &partner)
        return Result::OwnMaterial;
    if (teamPosition(player, cardUid) != 0)
        return Result::CardInTeam;
    if (card->typeId != costOf(partner)->get<u32>("gerCostId"))
        return Result::WrongCard;
    // Only untrained cards are taken, so no levels or ranks are swallowed with them.
    if (card->level > 1)
        return Result::CardLevelled;
    return card->rank > 0 ? Result::CardEvolved : Result::Done;
}

// Tests everything it can before it takes stones, cards and coins, in that order. After Done all
// of them are gone and the caller has to change the form.
Result payFor(Player& player, const Partner* partner, const std::vector<u64>& cardUids)
{
    if (const Result result = checkPartner(partner); result != Result::Done)
        return result;
    const Row cost = *costOf(*partner);
    if (partner->level < cost.get<u16>("needLevel"))
        return Result::LevelTooLow;
    // The set counts each uid once: with a cost of 2, naming card 7 twice gives 1 and is refused.
    if (std::set(cardUids.begin(), cardUids.end()).size() != cost.get<u32>("gerCost"))
        return Result::WrongCardCount;
    for (const u64 uid : cardUids) {
        if (const Result result = checkCard(player, *partner, uid); result != Result::Done)
            return result;
    }

    const auto coins = cost.get<u32>("coinCost");
    const auto stone = tables().rows(kTable, "step_stone").at(0).get<u16>("id");
    // The balance is tested ahead of the stones, so a player who is short of coins keeps the
    // stones. The payment itself comes last, when nothing else can refuse.
    if (player.balance(Currency::Coin) < coins)
        return Result::TooFewCoins;
    if (!player.state<Items>().consume(stone, cost.get<u32>("stepStoneNum")))
        return Result::TooFewStones;
    // The reply tells the client which partners are gone.
    for (const u64 uid : cardUids)
        player.state<Partners>().owned.erase(uid);
    return player.pay(Currency::Coin, coins) ? Result::Done : Result::TooFewCoins;
}

void preview(Session& session, Reader& request)
{
    const Partner* partner = findPartner(session.player(), request.get<u64>());
    if (const Result result = checkPartner(partner); result != Result::Done)
        return session.send(msg::PreviewReply, result, u16{0});
    // Builds the next form with the same level and rank for the reply alone; the player does not
    // get it and pays nothing.
    session.send(msg::PreviewReply, Result::Done,
                 single(makePartner(nextType(*partner), partner->level, partner->rank)));
}

void upgrade(Session& session, Reader& request)
{
    Player& player = session.player();
    Partner* partner = findPartner(player, request.get<u64>());
    const auto cardUids = request.get<std::vector<u64>>();
    if (const Result result = payFor(player, partner, cardUids); result != Result::Done)
        return session.send(msg::UpgradeReply, result, u16{0});
    // Only the type changes, so level and rank remain. The update has to follow, since it works
    // with the new type.
    partner->typeId = nextType(*partner);
    updatePartner(player, *partner);
    session.send(msg::UpgradeReply, Result::Done, single(*partner), cardUids);
}

const Feature kStarUpgrade{.handlers = {{msg::Upgrade, upgrade}, {msg::Preview, preview}}};

} // namespace
} // namespace sandbox

/*
 * Credits gold packages to players, though no money changes hands. Three routes lead to
 * creditPackage: a receipt from the client, an amount paid, and a store's notice through
 * takePaymentNotice. The first and the last pass through redeem, which remembers used receipts for
 * the whole world, so that a receipt counts once whichever player or route brings it.
 * creditPackage then adds the bonus, the first-purchase gold, the recharge itself and the gift of
 * the first payment.
 */
#include "Sandbox/features/shell/Payments.h"

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Reward.h"
#include "Sandbox/world/World.h"

#include <set>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { ExtraReward = 10131, AmountPaid = 10137, Receipt = 10190, ReceiptReply = 10191, Broadcast = 10301 };
}

enum class Verdict : u8 { Verified = 1, Invalid = 2, AlreadyUsed = 3 };

struct Receipts {
    std::set<std::string> used;
};

std::optional<Row> findPackage(const char* key, u32 value)
{
    return tables().find("shop/paylist.xml", "pays|pay", key, value);
}

/// The first purchase of each package gives its gold twice.
void creditFirstPurchase(Player& player, u32 packageId, u32 gold)
{
    // The last three digits of the id choose the bit: package 1003 has position 3 and bit 1 << 2 =
    // 4. Positions outside 1 to 31 have no bit, so those packages get no first-purchase gold.
    const u32 position = packageId % 1000;
    if (position < 1 || position > 31)
        return;
    const u32 bit = 1u << (position - 1);
    if (player.role.payExtraReward & bit)
        return;
    // The assignment inside the call stores the new mask and sends it in one step.
    player.send(msg::ExtraReward, player.role.payExtraReward |= bit);
    player.gain(Currency::Gold, gold);
}

/// What the recharge shop promises the first payment besides its gold.
Reward firstPaymentGift()
{
    constexpr int kPartner = 2;
    Reward gift;
    // Rows of type 2 name partners; every other type is added as an item.
    for (const Row& row : tables().rows("shop/first_pay.xml", "firstpays|firstpay")) {
        if (row.get<int>("rewardtype") == kPartner)
            gift.partners.push_back({row.get<u16>("id"), row.get<u32>("num")});
        else
            gift.addItem(row.get<u16>("id"), row.get<u32>("num"));
    }
    return gift;
}

Verdict redeem(Player& player, const std::string& receipt, u32 packageId)
{
    auto& used = player.world().state<Receipts>().used;
    if (used.contains(receipt))
        return Verdict::AlreadyUsed;
    // An empty receipt stops here before anything is credited. The receipt is recorded only after
    // the credit succeeds, so one sent with an unknown package stays usable.
    if (receipt.empty() || !creditPackage(player, packageId))
        return Verdict::Invalid;
    used.insert(receipt);
    return Verdict::Verified;
}

void verifyReceipt(Session& session, Reader& request)
{
    const auto receipt = request.get<std::string>();
    const auto packageId = request.get<u32>();
    request.skip<std::string, std::string, u8>(); // device, MAC address, platform

    // Read before redeem, which may recharge the player; afterwards the total would no longer tell
    // whether this was the first payment.
    const bool isFirstPayment = session.role().goldTotalPaid == 0;
    const auto verdict = redeem(session.player(), receipt, packageId);
    session.send(msg::ReceiptReply, verdict, receipt, session.role().goldTotalPaid, isFirstPayment);
}

/// Has no reply: the client sees the pushes.
void checkAmountPaid(Session& session, Reader& request)
{
    const auto price = request.get<u16>();
    if (const auto package = findPackage("price", price))
        creditPackage(session.player(), package->get<u32>("id"));
    else
        fail("no gold package costs {}", price);
}

const Feature kPayments{.handlers = {{msg::Receipt, verifyReceipt}, {msg::AmountPaid, checkAmountPaid}}};

} // namespace

bool creditPackage(Player& player, u32 packageId)
{
    const auto package = findPackage("id", packageId);
    if (!package)
        return false;
    const auto gold = package->get<u32>("gold");
    // Taken before the recharge below, for the gift depends on the total as it was before this
    // payment.
    const bool isFirstPayment = player.role.goldTotalPaid == 0;
    player.gain(Currency::Gold, package->get<u32>("bonus"));
    creditFirstPurchase(player, packageId, gold);
    player.recharge(gold);
    if (isFirstPayment)
        grant(player, firstPaymentGift());
    // On the scrolling bar, to this player alone: nobody paid for it.
    player.send(msg::Broadcast, fmt::format("Thank you for {} gold! This is the sandbox: no money was taken.", gold));
    return true;
}

bool takePaymentNotice(World& world, const PaymentNotice& notice, std::string_view expectedToken)
{
    // The role id must match as well as the account and server. An empty expected token refuses
    // every notice, even one whose own token is empty.
    Player* player = world.findPlayer(notice.accountId, notice.serverId);
    if (!player || player->role.id != notice.roleId || expectedToken.empty() || notice.accessToken != expectedToken)
        return false;
    return redeem(*player, notice.receipt, notice.packageId) == Verdict::Verified;
}

} // namespace sandbox

/*
 * Handles the changes a player makes to the role's profile, its name and its head, and the
 * redeeming of the gift code. Each handler makes its checks before it changes the role or grants
 * anything, and answers with a result code. Renaming draws on the player's items or gold, while
 * the gift code can hand out the very card that pays for a rename.
 */
#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Collection.h"
#include "Sandbox/world/ItemIds.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/Reward.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    Rename = 10141,
    RenameReply = 10142,
    ChangeHead = 10157,
    ChangeHeadReply = 10158,
    GiftCode = 12201,
    GiftCodeReply = 12202,
};
}

enum class RenameResult : u8 { Renamed = 0, TooPoor = 1, NameTaken = 3 };
enum class HeadResult : u8 { Changed = 1, NotCollected = 2 };
enum class CodeResult : u8 { Redeemed = 1, Unknown = 2, Used = 3 };

constexpr u32 kRenamePrice = 100;
constexpr auto kGiftCode = "WELCOME";

struct GiftCodes {
    bool redeemed = false;
};

// Tries the cheapest way first and stops at the first that works: the first rename is free, then a
// rename card is used up, and only without a card are 100 gold paid.
bool payForRename(Player& player)
{
    return player.role.renameTimes == 0 || player.state<Items>().consume(item_id::RenameCard) ||
           player.pay(Currency::Gold, kRenamePrice);
}

void rename(Session& session, Reader& request)
{
    const auto name = request.get<std::string>();
    Player& player = session.player();
    // Checked before the payment, so a taken name costs neither card nor gold.
    if (session.world().hasRoleNamed(name))
        return session.send(msg::RenameReply, RenameResult::NameTaken);
    if (!payForRename(player))
        return session.send(msg::RenameReply, RenameResult::TooPoor);
    player.role.name = name;
    // A mark rather than a count: payForRename only asks whether it is zero.
    player.role.renameTimes = 1;
    session.send(msg::RenameReply, RenameResult::Renamed);
}

void changeHead(Session& session, Reader& request)
{
    const auto head = request.get<u32>();
    // The head is the id of a partner, and the player must have collected that partner.
    if (!session.state<Collection>().has(Collection::Kind::Partner, head))
        return session.send(msg::ChangeHeadReply, HeadResult::NotCollected, head);
    session.player().role.head = head;
    session.send(msg::ChangeHeadReply, HeadResult::Changed, head);
}

void redeem(Session& session, Reader& request)
{
    if (request.get<std::string>() != kGiftCode)
        return session.send(msg::GiftCodeReply, CodeResult::Unknown);
    // Sets the flag and tests its old value in one step. A wrong code has already left above and
    // does not use up the gift.
    if (std::exchange(session.state<GiftCodes>().redeemed, true))
        return session.send(msg::GiftCodeReply, CodeResult::Used);

    std::vector<Writer> lists;
    // Two separate rewards, because the reply carries one list for each: 8000 coins with 200 gold,
    // then a rename card.
    for (const Reward& gift : {Reward{.coin = 8000, .gold = 200}, Reward{.items = {{item_id::RenameCard, 1}}}}) {
        grant(session.player(), gift);
        lists.push_back(gift.asFull());
    }
    session.send(msg::GiftCodeReply, CodeResult::Redeemed, lists);
}

const Feature kProfile{.handlers = {{msg::Rename, rename}, {msg::ChangeHead, changeHead}, {msg::GiftCode, redeem}}};

} // namespace
} // namespace sandbox

// Using restore items, opening boxes and combining debris.

#include "Sandbox/features/items/RestoreUses.h"
#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/Reward.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    Use = 10617,
    UseReply = 10618,
    Combine = 10631,
    CombineReply = 10632,
    OpenBox = 12001,
    OpenBoxReply = 12002,
};
}

enum class UseResult : u8 { Done = 1, NotOwned = 2, NotUsable = 4, NoUsesLeft = 5 };
enum class CombineResult : u8 { Done = 1, TooLittle = 2 };
enum class OpenResult : u8 { Done = 1, TooFew = 2, NotABox = 3 };

/// Each box gives its coins and one of its prizes.
struct Box {
    // The key by which openBox finds the box, and the item it then takes from the bag.
    u16 templateId;
    u32 coin;
    std::array<Reward::Entry, 4> prizes;
};

constexpr Box kBoxes[] = {
    {30201, 2000, {{{30101, 3}, {30101, 5}, {30102, 1}, {30009, 1}}}},
    {30202, 0, {{{20301, 1}, {20304, 1}, {21402, 3}, {21406, 4}}}},
    {30203, 20000, {{{20504, 1}, {21604, 4}, {30003, 3}, {30104, 2}}}},
};

/// By the "type" of a restore item, from 1.
constexpr Stamina kRestored[] = {Stamina::Energy, Stamina::Discovery, Stamina::Arena};

void use(Session& session, Reader& request)
{
    const auto uid = request.get<u64>();
    const auto count = request.get<u8>();
    auto& items = session.state<Items>();
    Item* item = items.find(uid);
    // A stack smaller than the wanted count is answered like an item that is not there.
    if (!item || item->count < count)
        return session.send(msg::UseReply, UseResult::NotOwned);

    // An item is usable when item_point.xml has a row for its template.
    const auto effect = tables().find("item_point.xml", "data|time|times", "id", item->templateId);
    if (!effect)
        return session.send(msg::UseReply, UseResult::NotUsable);
    // The map makes a zero entry on first use. The sum below is computed as an int, so it cannot
    // wrap at 255: with a limit of 5 and 4 used, a count of 2 gives 6 and is refused.
    u8& used = session.state<RestoreUses>().used[item->templateId];
    if (used + count > effect->get<u8>("times"))
        return session.send(msg::UseReply, UseResult::NoUsesLeft);

    // Nothing has changed up to here, so each refusal above leaves the items and the uses as they
    // were.
    used += count;
    items.setCount(*item, u16(item->count - count));
    // Types count from 1 and the array from 0, so type 1 restores Energy. A new type in the table
    // needs an entry in kRestored.
    session.player().restore(kRestored[effect->get<u8>("type") - 1], u16(effect->get<u16>("amount") * count));
    sendRestoreUses(session.player());
    session.send(msg::UseReply, UseResult::Done, uid, count);
}

void combine(Session& session, Reader& request)
{
    const auto templateId = request.get<u16>();
    const auto debris = itemTemplate(templateId);
    if (!debris)
        return fail("there is no debris {}", templateId);

    auto& items = session.state<Items>();
    // The need and the product both stand in the row of the debris itself.
    if (!items.consume(templateId, debris->get<u32>("ComposeNeedNum")))
        return session.send(msg::CombineReply, CombineResult::TooLittle);
    items.add(debris->get<u16>("ComposeItemID"));
    session.send(msg::CombineReply, CombineResult::Done, templateId);
}

void openBox(Session& session, Reader& request)
{
    const Box* box = std::ranges::find(kBoxes, request.get<u16>(), &Box::templateId);
    const auto count = request.get<u8>();
    // A failed search gives the end of the array, not null, so this test must come before box is
    // used.
    if (box == std::end(kBoxes))
        return session.send(msg::OpenBoxReply, OpenResult::NotABox);
    // All boxes are taken in one step before a prize is drawn, so a short stack opens none.
    if (!session.state<Items>().consume(box->templateId, count))
        return session.send(msg::OpenBoxReply, OpenResult::TooFew);

    // Adds up equal prizes. Three boxes 30201 that draw 3 and 5 of 30101 and 1 of 30102 give 8 and
    // 1, along with 6000 coins.
    std::map<u16, u32> prizes;
    for (u8 opened = 0; opened < count; ++opened) {
        const Reward::Entry& prize = session.random().pick(box->prizes);
        prizes[prize.templateId] += prize.count;
    }
    Reward contents{.coin = box->coin * count};
    for (const auto& [templateId, amount] : prizes)
        contents.addItem(templateId, amount);
    grant(session.player(), contents);
    session.send(msg::OpenBoxReply, OpenResult::Done, contents.asViews());
}

const Feature kBag{.handlers = {{msg::Use, use}, {msg::Combine, combine}, {msg::OpenBox, openBox}}};

} // namespace
} // namespace sandbox

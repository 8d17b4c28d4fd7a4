// Levelling a partner up with food.

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Items.h"
#include "Sandbox/world/Partners.h"
#include "Sandbox/world/Tables.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { Feed = 10422, FeedReply = 10423 };
}

// The client gets the position in this list as a number, from 0, so new results belong at the end.
enum class Result : u8 { Fed, NoSuchPartner, NoSuchItem, TooFewItems, TopLevel, NotFood, AtRoleLevel };

/// Units by item uid.
using Meal = std::map<u64, u16>;

Result serve(Player& player, Partner* partner, const Meal& meal)
{
    if (!partner)
        return Result::NoSuchPartner;
    // The level for the largest possible experience is the highest there is, so no separate
    // constant has to match the table.
    if (partner->level == partnerLevelFor(~u64{0}))
        return Result::TopLevel;
    if (partner->level >= player.role.level)
        return Result::AtRoleLevel;

    auto& items = player.state<Items>();
    u64 experience = 0;
    // This pass only checks and adds up. One bad stack refuses the whole meal before anything is
    // eaten.
    for (const auto& [uid, units] : meal) {
        const Item* item = items.find(uid);
        if (!item)
            return Result::NoSuchItem;
        if (item->count < units)
            return Result::TooFewItems;
        const auto food = tables().find("item_point.xml", "data|exps|exp", "id", item->templateId);
        if (!food)
            return Result::NotFood;
        // Each unit counts: 3 units of a food with an exp_add of 100 give 300.
        experience += food->get<u64>("exp_add") * units;
    }

    // All stacks passed the checks above, so each item is found again and the subtraction cannot
    // go below 0.
    for (const auto& [uid, units] : meal) {
        Item& item = *items.find(uid);
        items.setCount(item, static_cast<u16>(item.count - units));
    }
    gainPartnerExperience(player, *partner, experience);
    return Result::Fed;
}

void feed(Session& session, Reader& request)
{
    Partner* partner = findPartner(session.player(), request.get<u64>());
    Meal meal;
    for (auto stacks = request.get<u16>(); stacks > 0; --stacks) {
        const auto uid = request.get<u64>();
        // The uid is read in its own statement to keep the order of the request. A uid that comes
        // twice keeps its last number, so 3 and then 5 units mean 5, and serve() tests each stack
        // once against its full count.
        meal[uid] = request.get<u16>();
    }
    session.send(msg::FeedReply, serve(session.player(), partner, meal));
}

const Feature kFeeding{.handlers = {{msg::Feed, feed}}};

} // namespace
} // namespace sandbox

// Fishing: each cast spends a discovery time for coin, experience and now and then an item.

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/ItemIds.h"
#include "Sandbox/world/Items.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { Cast = 10501, CastReply = 10502, AutoCheck = 10518, AutoCheckReply = 10519 };
}

enum class Result : u8 { Caught = 1, NoTimes = 2 };

/// The VIP level from which casting may go on by itself.
constexpr u8 kAutoVipLevel = 2;

constexpr u16 kBaits[] = {item_id::Apple, item_id::HoneyPot, item_id::EvolutionStone};
constexpr u8 kCrits[] = {1, 1, 1, 2, 4, 8};

void checkAuto(Session& session, Reader&)
{
    session.send(msg::AutoCheckReply, kAutoVipLevel);
}

void cast(Session& session, Reader&)
{
    Player& player = session.player();
    if (!player.spend(Stamina::Discovery, 1))
        return session.send(msg::CastReply, Result::NoTimes);

    Random& dice = session.random();
    const u8 crit = dice.pick(kCrits);
    const u32 coin = u32(dice.between(800, 1200)) * crit;
    const u32 experience = u32(dice.between(6, 12)) * crit;
    std::vector<std::tuple<u16, u32>> items;
    if (dice.chance(50))
        items.emplace_back(dice.pick(kBaits), u32(dice.between(1, 2)));

    player.gain(Currency::Coin, coin);
    for (const auto& [templateId, count] : items)
        player.state<Items>().add(templateId, count);
    player.gainExperience(experience);
    session.send(msg::CastReply, Result::Caught, items, experience, experience / 2, coin, crit);
}

const Feature kFishing{.handlers = {{msg::Cast, cast}, {msg::AutoCheck, checkAuto}}};

} // namespace
} // namespace sandbox

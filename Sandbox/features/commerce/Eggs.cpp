// The golden eggs: a hammer smashes one of three eggs for a prize in gold; three smashed eggs come back whole.

#include "Sandbox/features/commerce/Eggs.h"

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Durations.h"
#include "Sandbox/world/World.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { State = 11977, StateReply = 11978, Smash = 11979, SmashReply = 11980, Lucky = 11981 };
}

enum class Result : u8 { Smashed = 0, Closed = 1, NoHammer = 2, AlreadySmashed = 3 };

constexpr u8 kPrizes[] = {5, 5, 5, 10, 10, 30};

void sendState(Session& session, Reader&)
{
    const auto& eggs = session.state<Eggs>();
    session.send(msg::StateReply, eggs.begin, eggs.end, eggs.goldWon, eggs.hammers, eggs.buyTimes, u16{0}, eggs.eggs[0],
                 eggs.eggs[1], eggs.eggs[2]);
}

void smash(Session& session, Reader& request)
{
    const auto egg = request.get<u8>();
    if (egg < 1 || egg > 3)
        return fail("there is no egg {}", egg);
    auto& eggs = session.state<Eggs>();
    if (session.now() < eggs.begin || session.now() >= eggs.end)
        return session.send(msg::SmashReply, Result::Closed);
    if (eggs.hammers == 0)
        return session.send(msg::SmashReply, Result::NoHammer);
    if (eggs.eggs[egg - 1] != 0)
        return session.send(msg::SmashReply, Result::AlreadySmashed);

    const u8 prize = eggs.nextPrize ? *std::exchange(eggs.nextPrize, std::nullopt) : session.random().pick(kPrizes);
    // Each prize is worth ten times its value in gold.
    const u32 gold = prize * 10u;
    --eggs.hammers;
    eggs.goldWon += gold;
    eggs.eggs[egg - 1] = prize;
    if (std::ranges::none_of(eggs.eggs, [](u8 state) { return state == 0; }))
        eggs.eggs = {};
    session.player().gain(Currency::Gold, gold);
    if (prize == 30)
        session.send(msg::Lucky, session.role().name);
    session.send(msg::SmashReply, Result::Smashed, prize);
}

const Feature kEggs{.handlers = {{msg::State, sendState}, {msg::Smash, smash}}};

} // namespace

// A veteran finds them running; a new player meets them on the second day.
Eggs::Eggs(Player& player) : begin(player.secondDayEventBegins()), end(player.world().now() + 6 * kDay) {}

} // namespace sandbox

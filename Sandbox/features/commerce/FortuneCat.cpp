// The fortune cat: a few draws for a price in gold, each bringing back an amount of gold by chance.

#include "Sandbox/features/commerce/FortuneCat.h"

#include "Sandbox/features/commerce/Activities.h"
#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Durations.h"
#include "Sandbox/world/World.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { State = 11982, StateReply = 11983, Draw = 11984, DrawReply = 11985 };
}

enum class Result : u8 { Drawn = 0, Closed = 1, NoDrawsLeft = 2, TooLittleGold = 3 };

constexpr u32 kMostGold = 888;
constexpr u32 kPrice = 100;

void sendState(Session& session, Reader&)
{
    const auto& cat = session.state<FortuneCat>();
    session.send(msg::StateReply, cat.begin, cat.end, kMostGold, cat.drawsLeft, kPrice, cat.lastWon);
}

void draw(Session& session, Reader&)
{
    auto& cat = session.state<FortuneCat>();
    if (session.now() < cat.begin || session.now() >= cat.end)
        return session.send(msg::DrawReply, Result::Closed);
    if (cat.drawsLeft == 0)
        return session.send(msg::DrawReply, Result::NoDrawsLeft);
    Player& player = session.player();
    if (!player.pay(Currency::Gold, kPrice))
        return session.send(msg::DrawReply, Result::TooLittleGold);
    noteGoldSpent(player);

    --cat.drawsLeft;
    cat.lastWon = u32(session.random().between(int(kPrice), int(kMostGold)));
    player.gain(Currency::Gold, cat.lastWon);
    session.send(msg::DrawReply, Result::Drawn, cat.lastWon, kMostGold, cat.drawsLeft, kPrice);
}

const Feature kFortuneCat{.handlers = {{msg::State, sendState}, {msg::Draw, draw}}};

} // namespace

// A veteran finds it running; a new player meets it on the second day.
FortuneCat::FortuneCat(Player& player) : begin(player.secondDayEventBegins()), end(player.world().now() + 4 * kDay) {}

} // namespace sandbox

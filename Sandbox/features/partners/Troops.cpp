/*
 * Keeps the player's troops and answers requests to list, activate, upgrade and speed them up. A
 * troop's id holds both its kind and its level, and the id finds its row in the table. The three
 * requests that change a troop go through readTroop(), which hides troops the role's level does
 * not allow yet. An upgrade raises the id at once and then only blocks the next upgrade until its
 * end time, which gold can clear. Refusals are sent as 0.
 */
#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Durations.h"

#include <algorithm>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    List = 21001,
    ListReply = 21002,
    Activate = 21003,
    ActivateReply = 21004,
    Upgrade = 21005,
    UpgradeReply = 21006,
    SpeedUp = 21007,
    SpeedUpReply = 21008,
};
}

constexpr auto kTable = "zhenfa.xml";
constexpr auto kRows = "roleZhenFa|uintZhenFa";
// An id is the kind times this plus the level: 20005 is kind 2 at level 5.
constexpr u32 kIdsPerKind = 10000;
constexpr u32 kSecondsPerLevel = 120;
constexpr u32 kRefused = 0;
// By kind, starting with kind 1.
constexpr u32 kVeteranLevels[] = {12, 8, 5, 3, 1, 30};

struct Troop {
    /// Moves on to the next level when the upgrade starts.
    u32 id = 0;
    bool active = false;
    // Compared with the session's clock. 0 or a time gone by means that no upgrade is running, so
    // nothing has to happen when the time is up.
    u32 upgradeEnd = 0;

    u8 level() const { return static_cast<u8>(id % kIdsPerKind); }
    void write(Writer& out) const { out.put(id, level(), active, upgradeEnd); }
};

struct Troops {
    explicit Troops(Player& player)
    {
        // A newcomer gets 10001, 20001 and so on to 60001; a veteran starts with 10012, 20008 and
        // ends with 60030.
        for (u32 kind = 1; kind <= std::size(kVeteranLevels); ++kind)
            all.push_back({kind * kIdsPerKind + (player.isVeteran() ? kVeteranLevels[kind - 1] : 1)});
        all.front().active = player.isVeteran();
    }

    std::vector<Troop> all;
};

std::optional<Row> troopRow(u32 id)
{
    return tables().find(kTable, kRows, "ZhenID", id);
}

/// The troop that the request names; null when the player has none such, or may not use it yet.
Troop* readTroop(Session& session, Reader& request)
{
    auto& troops = session.state<Troops>().all;
    // The request has to name the current id, level included; the id from before an upgrade finds
    // nothing.
    const auto found = std::ranges::find(troops, request.get<u32>(), &Troop::id);
    if (found == troops.end() || session.role().level < troopRow(found->id)->get<u16>("ZhenCondition"))
        return nullptr;
    return &*found;
}

void sendList(Session& session, Reader&)
{
    session.send(msg::ListReply, session.state<Troops>().all);
}

void activate(Session& session, Reader& request)
{
    const Troop* chosen = readTroop(session, request);
    for (Troop& troop : session.state<Troops>().all)
        troop.active = &troop == chosen;
    session.send(msg::ActivateReply, chosen ? chosen->id : kRefused);
}

void upgrade(Session& session, Reader& request)
{
    Troop* troop = readTroop(session, request);
    // The payment stands last, so it is tried only when no upgrade is running and the table has a
    // next level.
    if (!troop || troop->upgradeEnd > session.now() || !troopRow(troop->id + 1) ||
        !session.player().pay(Currency::Coin, troopRow(troop->id)->get<u32>("ZhenConsume")))
        return session.send(msg::UpgradeReply, kRefused, kRefused);

    // Taken from the level before the rise: going from 5 to 6 lasts 600 seconds.
    troop->upgradeEnd = session.now() + kSecondsPerLevel * troop->level();
    // The reply carries the old id, and the troop moves on to the next one in the same step.
    session.send(msg::UpgradeReply, troop->id++, troop->upgradeEnd);
}

void speedUp(Session& session, Reader& request)
{
    Troop* troop = readTroop(session, request);
    if (!troop || troop->upgradeEnd <= session.now() ||
        !session.player().pay(Currency::Gold, (troop->upgradeEnd - session.now()) / kMinute + 1))
        return session.send(msg::SpeedUpReply, kRefused);

    // The level went up when the upgrade started, so clearing the end time is all that is left to
    // do.
    troop->upgradeEnd = 0;
    session.send(msg::SpeedUpReply, troop->id);
}

const Feature kTroops{
    .handlers = {{msg::List, sendList}, {msg::Activate, activate}, {msg::Upgrade, upgrade}, {msg::SpeedUp, speedUp}}};

} // namespace
} // namespace sandbox

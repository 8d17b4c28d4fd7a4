// What a role starts with, and what the client asks about it while loading.

#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Durations.h"

#include <array>

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    Record = 10101,
    RecordReply = 10102,
    Settings = 10124,
    SettingsReply = 10125,
    CoinPrice = 10128,
    CoinPriceReply = 10129,
    Maxima = 10186,
    Invites = 11801,
};
}

// Sets just these three fields; the others keep the defaults of Role.
void setUpNewcomer(Player& player)
{
    player.role.createTime = player.world().now();
    player.role.coin = 5000;
    player.role.goldBonus = 100;
}

// Gives the role a past: it is 90 days old, at level 60 and VIP level 6, with money to spend.
void setUpVeteran(Player& player)
{
    Role& role = player.role;
    role.createTime = player.world().now() - 90 * kDay;
    role.coin = 8'640'000;
    role.badge = 50'000;
    role.gold = 20'000;
    role.goldBonus = 5000;
    role.energy.value = 96;
    player.setLevel(60);
    // The role is a reference, so this reads the experience as setLevel left it and adds a
    // hundredth: 50,000 would gain 500.
    player.gainExperience(role.experience / 100);
    player.setVipLevel(6);
    // Comes last, when the level and VIP level are in place.
    player.recover();
}

void setUpRole(Player& player)
{
    if (player.isVeteran())
        setUpVeteran(player);
    else
        setUpNewcomer(player);
}

void sendRecord(Session& session, Reader&)
{
    // Brings the role up to date before the record is written, so the client does not load old
    // values.
    session.player().recover();
    const Role& role = session.role();
    session.send(msg::RecordReply, role);
    // No request asks for the maxima.
    session.send(msg::Maxima, static_cast<u8>(role.energy.maximum), static_cast<u8>(role.discovery.maximum));
}

void sendSettings(Session& session, Reader&)
{
    // Nine zero bytes, the same for every player, as no setting is stored.
    session.send(msg::SettingsReply, std::array<u8, 9>{});
}

void sendCoinPrice(Session& session, Reader&)
{
    session.send(msg::CoinPriceReply, session.role().coinsPerExchange());
}

/// The client asks for its invitations, but nothing in it reads an answer.
void ignoreInvites(Session&, Reader&) {}

// The start runs setUpRole, which picks the veteran's or the newcomer's values. It is given an
// explicit order, unlike the growth road's start.
const Feature kRoleInfo{.start = setUpRole,
                        .order = -100,
                        .handlers = {
                            {msg::Record, sendRecord},
                            {msg::Settings, sendSettings},
                            {msg::CoinPrice, sendCoinPrice},
                            {msg::Invites, ignoreInvites},
                        }};

} // namespace
} // namespace sandbox

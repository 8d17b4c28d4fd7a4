// What the guild home asks for as the player logs in: the hall, the shop, the dungeon, the sign-in and the guild
// battle, each as the family's buildings stand.

#include "Sandbox/features/family/Guilds.h"
#include "Sandbox/game/Feature.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    Hall = 13338,
    HallReply = 13339,
    Dungeon = 13346,
    DungeonReply = 13347,
    Shop = 13350,
    ShopReply = 13351,
    SignInfo = 13356,
    SignInfoReply = 13357,
    BattleInfo = 20703,
    BattleInfoReply = 20704,
};
}

constexpr u32 kHour = 3600;

/// A way to give to the hall: its cost, in coins or gold, and what the family and the giver gain.
struct Offering {
    u8 index;
    u8 costType;
    u32 cost;
    u32 familyGain;
    u32 ownGain;
};

constexpr Offering kOfferings[] = {{1, 1, 20'000, 10, 10}, {2, 2, 20, 30, 30}, {3, 2, 100, 150, 150}};

Guild* ownGuild(Session& session)
{
    return session.world().state<Guilds>().of(session.role().id);
}

void hall(Session& session, Reader&)
{
    const Guild* guild = ownGuild(session);
    session.send(
        msg::HallReply, u8(guild ? 2 : 0),
        [](Writer& out) {
            out.put(u16(std::size(kOfferings)));
            for (const Offering& one : kOfferings)
                out.put(one.index, one.costType, one.cost, one.familyGain, one.ownGain);
        },
        std::vector<std::tuple<std::string, u32>>{{"Arlo", 10}, {"Bryn", 30}});
}

void dungeon(Session& session, Reader&)
{
    std::vector<u32> blessings;
    if (const Guild* guild = ownGuild(session)) {
        for (const GuildMember& one : guild->members) {
            if (one.roleId != session.role().id && blessings.size() < 3)
                blessings.push_back(one.roleId);
        }
    }
    session.send(msg::DungeonReply, u32{2}, u32{3}, blessings, u32{2});
}

void shop(Session& session, Reader&)
{
    session.send(msg::ShopReply, session.now() + 6 * kHour,
                 std::vector<std::tuple<u16, u8>>{{1, 2}, {2, 1}, {3, 5}, {4, 0}},
                 std::vector<std::tuple<std::string, u16>>{{"Cass", 1}});
}

void signInfo(Session& session, Reader&)
{
    const u32 now = session.now();
    // The rewards of a sign-in: a kind, then coins or an item as its template id over its count.
    const auto signedBy = [](const std::string& name) {
        return [name](Writer& out) { out.put(name, u16{2}, u8{1}, u32{5000}, u8{6}, u32{(30001u << 16) | 2}); };
    };
    session.send(
        msg::SignInfoReply, u8{0}, now - kHour, now + 12 * kHour, now - 60,
        [&](Writer& out) { out.put(u16{2}, signedBy("Dara"), signedBy("Eben")); }, std::vector<u32>{0, 20, 50});
}

void battleInfo(Session& session, Reader&)
{
    // Sign-up is open for five more hours; nobody has signed up yet.
    session.send(msg::BattleInfoReply, u8{1}, 5 * kHour, u8{0}, u16{0}, std::string(), u8{3}, u8{2}, u8{3}, u8{2},
                 u16{0}, u16{0}, u8{0}, u16{0}, u8{0});
}

const Feature kGuildHome{.handlers = {{msg::Hall, hall},
                                      {msg::Dungeon, dungeon},
                                      {msg::Shop, shop},
                                      {msg::SignInfo, signInfo},
                                      {msg::BattleInfo, battleInfo}}};

} // namespace
} // namespace sandbox

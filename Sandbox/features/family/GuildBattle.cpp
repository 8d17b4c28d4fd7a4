// The guild battle: its stages, the sign-up, the two guilds' participants, inspecting and attacking, the all-in,
// the logs and replays, and the result.

#include "Sandbox/features/family/Guilds.h"
#include "Sandbox/game/Feature.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId {
    BattleInfo = 20703,
    BattleInfoReply = 20704,
};
}

constexpr u32 kHour = 3600;

void battleInfo(Session& session, Reader&)
{
    // Sign-up is open for five more hours; nobody has signed up yet.
    session.send(msg::BattleInfoReply, u8{1}, 5 * kHour, u8{0}, u16{0}, std::string(), u8{3}, u8{2}, u8{3}, u8{2},
                 u16{0}, u16{0}, u8{0}, u16{0}, u8{0});
}

const Feature kGuildBattle{.handlers = {{msg::BattleInfo, battleInfo}}};

} // namespace
} // namespace sandbox

/*
 * Tells the client from which levels the player may use certain functions, and whether feedback is
 * open, both straight from the player's Gates state.
 */
#include "Sandbox/features/shell/Gates.h"

#include "Sandbox/game/Feature.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { FeedbackOpen = 10132, FeedbackOpenReply = 10133, Levels = 10160, LevelsReply = 10161 };
}

void sendLevels(Session& session, Reader&)
{
    const auto& gates = session.state<Gates>();
    // The client reads these by place, so the 0 after the sweep gate has to stay.
    session.send(msg::LevelsReply, gates.battleSpeed, gates.chat, gates.sweep, u16{0}, gates.hardCampaignLevel,
                 gates.goldCampaignLevel, gates.dailyBattleLevel);
}

void sendFeedbackOpen(Session& session, Reader&)
{
    session.send(msg::FeedbackOpenReply, session.state<Gates>().feedbackOpen);
}

const Feature kGates{.handlers = {{msg::Levels, sendLevels}, {msg::FeedbackOpen, sendFeedbackOpen}}};

} // namespace
} // namespace sandbox

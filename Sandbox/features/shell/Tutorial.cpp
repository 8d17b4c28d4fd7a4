/*
 * Keeps the last tutorial part that the client reports as finished and returns it on request. The
 * number is stored as it comes, replacing the one before, and logged steps are read and dropped.
 */
#include "Sandbox/features/shell/Tutorial.h"

#include "Sandbox/game/Feature.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { LogStep = 10136, GetPart = 10153, GetPartReply = 10154, SavePart = 10155, SavePartReply = 10156 };
}

void sendPart(Session& session, Reader&)
{
    session.send(msg::GetPartReply, session.state<Tutorial>().finishedPart);
}

void savePart(Session& session, Reader& request)
{
    session.state<Tutorial>().finishedPart = request.get<u16>();
    session.send(msg::SavePartReply);
}

void logStep(Session&, Reader& request)
{
    request.skip<u16>();
}

const Feature kTutorial{.handlers = {{msg::GetPart, sendPart}, {msg::SavePart, savePart}, {msg::LogStep, logStep}}};

} // namespace
} // namespace sandbox

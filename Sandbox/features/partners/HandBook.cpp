/*
 * Answers a request for one kind of the player's collection with that kind and the list that the
 * collection state holds for it.
 */
#include "Sandbox/game/Feature.h"
#include "Sandbox/world/Collection.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { List = 11601, ListReply = 11602 };
}

void sendList(Session& session, Reader& request)
{
    const auto kind = request.get<Collection::Kind>();
    session.send(msg::ListReply, kind, session.state<Collection>().list(kind));
}

const Feature kHandBook{.handlers = {{msg::List, sendList}}};

} // namespace
} // namespace sandbox

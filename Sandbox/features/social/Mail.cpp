// The mailbox, which is always empty.

#include "Sandbox/game/Feature.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { List = 11401, ListReply = 11402, NewCount = 11420, NewCountReply = 11421 };
}

constexpr u8 kSuccess = 1;
constexpr u16 kNone = 0;

void sendList(Session& session, Reader& request)
{
    const auto page = request.get<u8>();
    request.skip<u64>();
    session.send(msg::ListReply, page, kSuccess, kNone, kNone);
}

void sendNewCount(Session& session, Reader&)
{
    session.send(msg::NewCountReply, kNone);
}

const Feature kMail{.handlers = {{msg::List, sendList}, {msg::NewCount, sendNewCount}}};

} // namespace
} // namespace sandbox

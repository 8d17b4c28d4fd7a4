// The notice shown after the login. Its reply is one of the two that end the client's loading.

#include "Sandbox/features/commerce/Activities.h"
#include "Sandbox/game/Feature.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { Notices = 10302, NoticesReply = 10303 };
}

struct Notice {
    u32 id = 0;
    std::string title;
    std::string text;

    void write(Writer& out) const { out.put(id, title, text); }
};

void sendNotices(Session& session, Reader& request)
{
    request.skip<u32>(); // the last notice seen

    // The client shows the second notice and drops the first.
    const std::vector<Notice> notices{
        {1, "Fair play", "Never share your password."},
        {2, "Welcome",
         "Welcome to Miravo!\n\nGather partners, build a team of six and set out on the campaign. New places open as "
         "your level rises.\n\nA present awaits you: tap your face at the top left and redeem the gift code "
         "{ffd76a|WELCOME}."}};
    const u8 picture = 1;
    session.send(msg::NoticesReply, picture, std::vector{notices[0].id, notices[1].id}, notices,
                 [&](Writer& out) { writeNoticeActivities(out, session.player()); });
}

const Feature kNotice{.handlers = {{msg::Notices, sendNotices}}};

} // namespace
} // namespace sandbox

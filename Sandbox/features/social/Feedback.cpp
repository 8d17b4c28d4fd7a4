// Feedback, which the server only acknowledges.

#include "Sandbox/game/Feature.h"

namespace sandbox {
namespace {

namespace msg {
enum : MessageId { Feedback = 10134, FeedbackReply = 10135 };
}

enum class Result : u8 { Sent = 0, TitleMissing = 3, TextMissing = 5 };

// The letters in order of arrival, each a title with its text.
struct Letters {
    std::vector<std::pair<std::string, std::string>> received;
};

void receive(Session& session, Reader& request)
{
    const auto title = request.get<std::string>();
    const auto text = request.get<std::string>();
    // The title is checked first, so a letter with both fields empty is told only of the missing
    // title.
    if (title.empty())
        return session.send(msg::FeedbackReply, Result::TitleMissing);
    if (text.empty())
        return session.send(msg::FeedbackReply, Result::TextMissing);
    // Reached only with both fields filled, so no half-empty letter is kept.
    session.state<Letters>().received.emplace_back(title, text);
    session.send(msg::FeedbackReply, Result::Sent);
}

const Feature kFeedback{.handlers = {{msg::Feedback, receive}}};

} // namespace
} // namespace sandbox

#pragma once

#include "Game/core/Types.h"

namespace gates::msg {
enum : MessageId {
    FeedbackOpen = 10132,
    FeedbackOpenReply = 10133,
    Feedback = 10134,
    FeedbackReply = 10135,
    Levels = 10160,
    LevelsReply = 10161,
};
}

namespace gates::text {
enum : TextId { NeedsLevel = 10173, NeedsLevelOrVip = 10174 };
}

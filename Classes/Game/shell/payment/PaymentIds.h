#pragma once

#include "Game/core/Types.h"

namespace payment::msg {
enum : MessageId { Receipt = 10190 };
}

namespace payment::text {
enum : TextId {
    Unit = 10737,
    FirstPaymentVerified = 10867,
    Verified = 10868,
    ReceiptInvalid = 10869,
    ReceiptUsed = 10870,
};
}

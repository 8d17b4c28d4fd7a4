#pragma once

#include <string>

/// The outcome of opening a feature or passing a gate.
struct QOR_ResultDetail {
    /// 0 is success.
    int code = 0;
    /// For the player.
    std::string message;
};

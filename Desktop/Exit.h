#pragma once

#include <string>
#include <variant>

namespace desktop {

/// A reason to end before the game starts, and what to print.
struct Exit {
    static constexpr int kSuccess = 0;
    static constexpr int kFailure = 1;
    static constexpr int kUsage = 2;

    int code = kFailure;
    /// For a failure, one line that says what is wrong and what to do.
    std::string message;

    /// Prints the message where it belongs and gives the code.
    int report() const;
};

template <class T>
using OrExit = std::variant<T, Exit>;

} // namespace desktop

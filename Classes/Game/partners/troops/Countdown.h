#pragma once

#include <fmt/format.h>

#include <string>

namespace troops {

/// A duration in the four fields that the countdowns show; all but the days have two digits.
struct Countdown {
    explicit Countdown(int total)
        : days(std::to_string(total / 86400)), hours(twoDigits(total % 86400 / 3600)),
          minutes(twoDigits(total % 3600 / 60)), seconds(twoDigits(total % 60))
    {}

    std::string days;
    std::string hours;
    std::string minutes;
    std::string seconds;

private:
    static std::string twoDigits(int value) { return fmt::format("{:02}", value); }
};

} // namespace troops

/*
 * Turns times and durations into display texts along two paths. Points in time go through
 * formatLocal, which converts to the local calendar and fills a numbered pattern. Durations go
 * through Duration, which clamps and splits the seconds once, and the formatters then pick the
 * fields they need. Texts with units come from the message table by id, the others from fixed
 * patterns.
 */
#include "Game/core/helper/Times.h"

#include "Engine/loop/Clock.h"
#include "Game/core/text/Texts.h"

#include <fmt/format.h>

#include <algorithm>

namespace NSGameHelper {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
// The C library counts tm_year from 1900.
constexpr int kFirstYear = 1900;

namespace text {
constexpr TextId Hours = 10212;
constexpr TextId Minutes = 10449;
constexpr TextId Seconds = 10450;
constexpr TextId DaysToMinutes = 10451;
constexpr TextId DaysToSeconds = 10452;
constexpr TextId DaysAndClock = 10453;
constexpr TextId HoursToSeconds = 10454;
constexpr TextId DaysAgo = 10455;
constexpr TextId HoursAgo = 10456;
constexpr TextId MinutesAgo = 10457;
constexpr TextId JustNow = 10458;
} // namespace text

// Fields are initialised in the order of their declaration, so total must stay first and allHours
// before hours. 183845 seconds give 2 days, 51 allHours, 3 hours, 4 minutes and 5 seconds. Use
// allHours where no days are shown, and hours beside days.
struct Duration {
    explicit Duration(i64 length) : total(std::max<i64>(length, 0)) {}

    i64 total;
    i64 days = total / kDay;
    i64 allHours = total / kHour;
    i64 hours = allHours % 24;
    i64 minutes = total % kHour / kMinute;
    i64 seconds = total % kMinute;
};

std::string twoDigits(i64 value)
{
    return fmt::format("{:02}", value);
}

/// The pattern's fields 0 to 5 are the year, month, day, hour, minute and second.
std::string formatLocal(i64 time, std::string_view pattern)
{
    const auto local = engine::clock::localTime(time);
    if (!local)
        return {};
    // The pattern is known only at run time, hence fmt::runtime; a pattern that doesn't fit the
    // arguments throws instead of failing to compile. The year is widened before the addition so
    // that it can't overflow an int, and tm_mon counts from 0.
    return fmt::format(fmt::runtime(pattern), i64(local->tm_year) + kFirstYear, local->tm_mon + 1, local->tm_mday,
                       local->tm_hour, local->tm_min, local->tm_sec);
}

} // namespace

std::string formatTimeStringYMDWithPoint(i64 time)
{
    return formatLocal(time, "{0:02}.{1:02}.{2:02}");
}

std::string getHMByUnixStamp(i64 time)
{
    return formatLocal(time, "{3:02}:{4:02}");
}

std::string getDataTimeByUnixStamp(i64 time, bool dateOnly)
{
    return formatLocal(time, dateOnly ? "{0}-{1}-{2}" : "{0}-{1}-{2} {3:02}:{4:02}:{5:02}");
}

int getCountDownEndTime(i64 time)
{
    // A time that the calendar can't hold reads as midnight and so gives a full day.
    const std::tm local = engine::clock::localTime(time).value_or(std::tm{});
    // The result runs from 1 to 86400 for ordinary clock times: at midnight it is a whole day, not
    // 0. At 08:05:00 it is 86400 - 29100 = 57300.
    return kDay - (local.tm_hour * kHour + local.tm_min * kMinute + local.tm_sec);
}

std::string formatTimeStringHMS_colon(i64 seconds)
{
    const Duration left(seconds);
    return fmt::format("{:02}:{:02}:{:02}", left.allHours, left.minutes, left.seconds);
}

std::string formatTimeStringDHM(i64 seconds)
{
    const Duration left(seconds);
    // Days go in as a plain number, the smaller units as texts already padded to two digits.
    return fillMsg(text::DaysToMinutes, left.days, twoDigits(left.hours), twoDigits(left.minutes));
}

std::string formatTimeStringDHMS(i64 seconds, bool withUnits)
{
    const Duration left(seconds);
    return fillMsg(withUnits ? text::DaysToSeconds : text::DaysAndClock, left.days, twoDigits(left.hours),
                   twoDigits(left.minutes), twoDigits(left.seconds));
}

std::string formatTimeStringHMS(i64 seconds)
{
    const Duration left(seconds);
    return fillMsg(text::HoursToSeconds, left.allHours, twoDigits(left.minutes), twoDigits(left.seconds));
}

std::string convertDeltaTime2String(i64 seconds)
{
    constexpr std::size_t kLongestPiece = 127;
    // An amount of 0 gives an empty piece, so 3605 seconds show hours and seconds without minutes,
    // and 0 seconds give an empty text. The byte limit holds for a single piece, not for the sum.
    const auto piece = [](TextId id, i64 amount) {
        return amount > 0 ? cutToBytes(fillMsg(id, amount), kLongestPiece) : std::string();
    };
    const Duration left(seconds);
    return piece(text::Hours, left.allHours) + piece(text::Minutes, left.minutes) + piece(text::Seconds, left.seconds);
}

std::string convertDeltaTime2Data(i64 seconds)
{
    constexpr std::size_t kLongest = 63;
    const Duration past(seconds);
    // Ordered from the largest unit, and the first that isn't 0 wins: 90000 seconds are 1 day and
    // 1 hour and show as 1 day. Less than a minute falls through to JustNow.
    for (const auto& [id, amount] :
         {std::pair{text::DaysAgo, past.days}, {text::HoursAgo, past.hours}, {text::MinutesAgo, past.minutes}}) {
        if (amount > 0)
            return cutToBytes(fillMsg(id, amount), kLongest);
    }
    return getMsg(text::JustNow);
}

} // namespace NSGameHelper

/*
 * Makes the line that tells when a message was sent, worded by its age. describe settles ages of a
 * week and more first, so the later tests may assume a younger message. Those compare local
 * calendar days as well as elapsed time, since midnight can fall between two close moments.
 */
#include "Game/social/chat/QOR_NodeChatTime.h"

#include "Engine/loop/Clock.h"
#include "Game/core/net/Requests.h"
#include "Game/core/text/Texts.h"
#include "Game/social/chat/ChatIds.h"

#include <fmt/format.h>

using namespace chat;

namespace {

constexpr double kDay = 86400;
constexpr Color kTimeColor{202, 170, 149};

std::string twoDigits(int value)
{
    return fmt::format("{:02}", value);
}

std::string clock(const std::tm& local)
{
    return fmt::format("{:02}:{:02}", local.tm_hour, local.tm_min);
}

std::string weekdayAt(TextId id, const std::tm& local)
{
    // tm_wday counts from 0 for Sunday, so the weekday texts must follow Sunday in order.
    return NSGameHelper::fillMsg(id, NSGameHelper::getMsg(TextId(text::Sunday + local.tm_wday)),
                                 twoDigits(local.tm_hour), twoDigits(local.tm_min));
}

} // namespace

QOR_NodeChatTime::QOR_NodeChatTime(i64 time) : QOR_ResWindow("res/chat_node_time.ccbi"), m_time(time)
{
    QOR_BIND(m_pNodeSize, m_pTime);
    bindSize();
}

void QOR_NodeChatTime::onResetWnd()
{
    m_pTime->setText(describe(m_time, serverTime()));
    m_pTime->setTextColor(kTimeColor);
}

std::string QOR_NodeChatTime::describe(i64 time, i64 now)
{
    const auto sent = engine::clock::localTime(time);
    const auto today = engine::clock::localTime(now);
    if (!sent || !today)
        return {};
    const double days = double(now - time) / kDay;
    if (days > 14)
        return NSGameHelper::getMsg(text::LongAgo);
    if (days >= 7)
        return NSGameHelper::getMsg(text::LastWeek);
    if (today->tm_wday < sent->tm_wday)
        return weekdayAt(text::WeekdayAt, *sent);
    // The same weekday can be six and a half days back: Monday 20:00 seen next Monday at 08:00.
    if (today->tm_wday == sent->tm_wday)
        return today->tm_mday == sent->tm_mday ? clock(*sent) : weekdayAt(text::WeekdayAt, *sent);

    const int dayGap = today->tm_yday - sent->tm_yday;
    // Monday 23:00 seen on Wednesday at 01:00 is 26 hours old, yet two days back.
    if (days >= 2 || (days > 1 && dayGap == 2))
        return weekdayAt(text::DaysAgoAt, *sent);
    if (days >= 1 && dayGap == 1)
        return NSGameHelper::fillMsg(text::YesterdayAt, twoDigits(sent->tm_hour), twoDigits(sent->tm_min));
    // At New Year the gap is negative, -364 from 31 December to 1 January after a common year,
    // hence the test against 0.
    if (days < 1 && dayGap != 0)
        return NSGameHelper::fillMsg(text::YesterdayAt, twoDigits(sent->tm_hour), twoDigits(sent->tm_min));
    return clock(*sent);
}

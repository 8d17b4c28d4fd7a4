/*
 * Loads the compose prices and cool-downs from XML in the constructor, and answers the page's
 * questions from these tables and from two times sent by the server. The reply handlers are
 * registered in the constructor, before onLoading sends the two requests that they answer. Both
 * times are compared with serverTime, and the countdown texts are worked out anew on each call.
 */
#include "Game/items/compose/QOR_FunctionCompose.h"

#include "Game/core/config/QOR_XmlFile.h"
#include "Game/core/net/Requests.h"
#include "Game/items/compose/QOR_ComposeLayerMain.h"
#include "Game/items/compose/QOR_ComposeNodeEntrance.h"

using namespace compose;

namespace {

constexpr u32 kMinute = 60;
constexpr u32 kHour = 3600;
constexpr std::size_t kCountdownBytes = 31;

template <class Value, std::size_t Count>
void readCosts(const QOR_XmlFile& file, std::string_view path, const char* key, std::array<Value, Count>& costs)
{
    for (const QOR_XmlNode& row : file.select(path)) {
        // Rows whose index lies past the array are skipped, so stars 0 to 6 and VIP levels 0 to 19
        // are kept. Cool-downs are stored in a byte and must stay within 0 to 255.
        if (const u32 index = row.get<u32>(key); index < Count)
            costs[index] = Value(row.get<i32>("cost"));
    }
}

template <class Value, std::size_t Count>
Value valueAt(const std::array<Value, Count>& values, std::size_t index)
{
    return index < Count ? values[index] : Value{0};
}

std::string timeText(u32 seconds)
{
    if (seconds == 0)
        return getMsg(text::TimeIsUp);
    // The bounds are exclusive: 3601 seconds give 1 hour, but 3600 still give 60 minutes, and 60
    // give 60 seconds. Division drops the rest, so 7199 seconds are 1 hour.
    if (seconds > kHour)
        return fillMsg(text::Hours, seconds / kHour);
    if (seconds > kMinute)
        return fillMsg(text::Minutes, seconds / kMinute);
    return fillMsg(text::Seconds, seconds);
}

std::string countdownTo(u32 time)
{
    const u32 now = serverTime();
    // Times are unsigned, so a moment already past is turned into 0 here instead of wrapping to a
    // huge number.
    return cutToBytes(formatSafely(timeText(time > now ? time - now : 0), ""), kCountdownBytes);
}

} // namespace

QOR_FunctionCompose::QOR_FunctionCompose() : QOR_Function(kType)
{
    const QOR_XmlFile file = QOR_XmlFile::create("config/combine.xml");
    readCosts(file, "RandomCombine|Monster|Combine", "star", m_partnerCosts);
    readCosts(file, "RandomCombine|Item|Combine", "star", m_equipmentCosts);
    readCosts(file, "RandomCombine|CD|CDCal", "vip", m_coolDownByVip);
    onReply(msg::InfoReply, &QOR_FunctionCompose::onInfo);
    onReply(msg::EnableTimeReply, &QOR_FunctionCompose::onEnableTime);
}

void QOR_FunctionCompose::onLoading()
{
    sendRequest(msg::Info);
    sendRequest(msg::EnableTime);
}

// Two lists of lucky stars follow the notice; nothing shows them.
void QOR_FunctionCompose::onInfo(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_luckyEndTime, m_notice);
}

void QOR_FunctionCompose::onEnableTime(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_enableTime);
}

RefPtr<Node> QOR_FunctionCompose::createMainWindow(const std::any&)
{
    return makeWindow<QOR_ComposeLayerMain>();
}

RefPtr<Node> QOR_FunctionCompose::createEntrance()
{
    return makeWindow<QOR_ComposeNodeEntrance>();
}

void QOR_FunctionCompose::cs_compose_do(RequestKind kind, const std::vector<u64>& uids)
{
    sendRequest(msg::Compose, u8{2}, u16{0}, kind, uids);
}

i64 QOR_FunctionCompose::getComposeCost(u8 star, SourceKind kind) const
{
    if (kind == SourceKind::Equipment)
        return valueAt(m_equipmentCosts, star);
    return kind == SourceKind::Partners ? valueAt(m_partnerCosts, star) : 0;
}

u8 QOR_FunctionCompose::getComposeCD(u8 vipLevel) const
{
    return valueAt(m_coolDownByVip, vipLevel);
}

bool QOR_FunctionCompose::isLuckyTime() const
{
    return serverTime() < m_luckyEndTime;
}

bool QOR_FunctionCompose::isEnableTime() const
{
    // The second of m_enableTime itself still counts as cooling down. Until the reply comes the
    // time is 0, which counts as ready.
    return m_enableTime < serverTime();
}

std::string QOR_FunctionCompose::getLeftTime() const
{
    return countdownTo(m_luckyEndTime);
}

std::string QOR_FunctionCompose::getEnableTime() const
{
    return countdownTo(m_enableTime);
}

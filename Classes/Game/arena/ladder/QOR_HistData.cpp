#include "Game/arena/ladder/QOR_HistData.h"

#include "Game/arena/ladder/ArenaIds.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/net/QOR_MsgBuffer.h"
#include "Game/core/tables/QOR_LocalConfig.h"
#include "Game/core/text/Texts.h"

namespace {

constexpr u32 kSecondsPerDay = 86'400;
constexpr std::size_t kLongestSentence = 511;

/// The two top bits of a report's type choose among four wordings, whose keys start here.
constexpr u32 kWordingBits = 0xC0;
constexpr u32 kFirstWording = 16;
constexpr u32 kWordingWithBothNumbers = kFirstWording + 0x40;

} // namespace

void QOR_HistData::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    buffer.readFields(m_uid, m_type, m_name, m_roleId, m_time, m_arg0, m_arg1);
}

std::string QOR_HistData::ageText(u32 now) const
{
    const u32 days = now > m_time ? (now - m_time) / kSecondsPerDay : 0;
    return formatSafely(days == 0 ? getMsg(ladder::text::Today) : fillMsg(ladder::text::DaysAgo, days));
}

std::string QOR_HistData::sentence() const
{
    const u32 key = kFirstWording + (m_type & kWordingBits);
    const auto* row =
        instance<QOR_LocalConfig>().queryConfigItemByKey<QOR_EmailContent>(key, LocalList::MailDescriptions);
    if (!row)
        return {};

    // Another player chose the name, so it must not open or close a segment of the markup.
    std::string name = m_name;
    std::erase_if(name, [](char letter) { return letter == '{' || letter == '}'; });

    const std::string text = key == kWordingWithBothNumbers
                                 ? formatSafely(row->getDesc(), name, m_arg0, m_arg1)
                                 : formatSafely(row->getDesc(), name, key == kFirstWording ? m_arg1 : m_arg0);
    return cutToBytes(text, kLongestSentence);
}

/*
 * Decodes the typed values of a broadcast into strings and puts them in place of the template's
 * markers. readMsgBuffer appends the values in wire order and getDisplayString uses them up in the
 * same order, so position alone pairs a value with its marker.
 */
#include "Game/social/broadcast/QOR_SystemRemoteMsgParam.h"

#include "Game/core/text/Texts.h"
#include "Game/core/widgets/QOR_RichElementText.h"
#include "Game/items/data/QOR_ItemView.h"
#include "Game/partners/data/QOR_PartnerView.h"
#include "Game/social/broadcast/BroadcastIds.h"

namespace {

// The tags count on from 241, so String is 246. The order is part of the wire format.
enum class Tag : u8 { U8 = 241, U16, I32, I64, Flag, String };
/// A record is announced by two bytes in place of a tag.
enum class Record : u16 { Partner = 10418, Item = 10616 };

constexpr std::size_t kMarkerLength = 3;

template <class View>
std::optional<std::string> readRichName(QOR_MsgBuffer& buffer)
{
    View view;
    std::string name;
    if (!buffer.readFields(view) || view.getNameRichString(name) == 0)
        return std::nullopt;
    return name;
}

std::optional<std::string> readParameter(QOR_MsgBuffer& buffer)
{
    const auto tag = buffer.next<Tag>();
    switch (tag) {
    case Tag::U8: return std::to_string(buffer.next<u8>());
    case Tag::U16: return std::to_string(buffer.next<u16>());
    case Tag::I32: return std::to_string(buffer.next<i32>());
    case Tag::I64: return std::to_string(buffer.next<i64>());
    case Tag::Flag: return getMsg(buffer.next<u8>() == 1 ? broadcast::text::Yes : broadcast::text::No);
    case Tag::String: return buffer.next<std::string>();
    }
    // A byte that is no tag is the high half of a record number: 40 and 178 give 40 * 256 + 178 =
    // 10418, a partner. Both records have high bytes below 241, so they cannot be mistaken for a
    // tag.
    switch (Record(u8(tag) << 8 | buffer.next<u8>())) {
    case Record::Partner: return readRichName<QOR_PartnerView>(buffer);
    case Record::Item: return readRichName<QOR_ItemView>(buffer);
    }
    return std::nullopt;
}

std::string styled(const std::string& value, char marker)
{
    if (marker == 'r')
        return QOR_RichElementText::convert2RichText(value, QOR_SystemRemoteMsgParam::kFirstHighlight);
    if (marker == 's')
        return QOR_RichElementText::convert2RichText(value, QOR_SystemRemoteMsgParam::kSecondHighlight);
    return value;
}

} // namespace

void QOR_SystemRemoteMsgParam::readMsgBuffer(QOR_MsgBuffer& buffer)
{
    buffer.forEach([&] {
        if (auto parameter = readParameter(buffer))
            m_parameters.push_back(std::move(*parameter));
    });
}

std::string QOR_SystemRemoteMsgParam::getDisplayString() const
{
    // Without values the text is returned untouched, so a literal broadcast keeps its brackets.
    if (m_parameters.empty())
        return m_template;

    std::string text;
    auto parameter = m_parameters.begin();
    for (std::string_view rest = m_template; !rest.empty();) {
        const bool isMarker = rest.size() >= kMarkerLength && rest[0] == '[' && rest[2] == ']';
        // Once the values are used up, a further marker is left out whole: "[r] wins[s]" with the
        // one value "Bo" shows a highlighted "Bo" and then " wins".
        if (isMarker && parameter != m_parameters.end())
            text += styled(*parameter++, rest[1]);
        else if (rest[0] != '[')
            text += rest[0];
        rest.remove_prefix(isMarker ? kMarkerLength : 1);
    }
    return text;
}

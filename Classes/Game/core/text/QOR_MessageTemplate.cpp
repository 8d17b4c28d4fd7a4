#include "Game/core/text/QOR_MessageTemplate.h"

#include "Engine/base/Log.h"

bool QOR_MessageTemplate::readXmlNode(const QOR_XmlNode& node)
{
    node.read("messageid", m_id);
    node.read("messageContent", m_content);
    node.read("paramsnum", m_paramsNum);
    node.read("filePath", m_path);
    return true;
}

std::string QOR_MessageTemplate::fill(const std::map<int, std::string>& values) const
{
    constexpr std::string_view kMarker = "##";
    std::string text = m_content;
    int filled = 0;
    for (std::size_t at = text.find(kMarker); at != text.npos; at = text.find(kMarker, at)) {
        const int index = u8(text[at + kMarker.size()]) - '0';
        if (index >= m_paramsNum)
            break;
        if (index < 0) {
            ++at;
            continue;
        }
        const auto found = values.find(index);
        const std::string_view value = found != values.end() ? found->second : std::string_view();
        text.replace(at, kMarker.size() + 1, value);
        at += value.size();
        ++filled;
    }
    if (filled == m_paramsNum)
        return text;
    engine::log::error("替换失败, 目标字符串是: {}", text);
    return {};
}

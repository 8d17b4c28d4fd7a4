#include "Game/core/text/Texts.h"

#include "Engine/base/Log.h"
#include "Game/core/text/QOR_MessageTemplateData.h"

#include <fmt/printf.h>

#include <algorithm>
#include <optional>

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kIntegerTypes = "diuxX";

const QOR_MessageTemplate* findTemplate(TextId id)
{
    const QOR_MessageTemplate* found = instance<QOR_MessageTemplateData>().getMessageTemplate(id);
    if (!found)
        engine::log::error("The text {} is missing", id);
    return found;
}

std::string toText(const TextValue& value)
{
    return std::visit(
        [](auto content) {
            return fmt::format(fmt::runtime(std::floating_point<decltype(content)> ? "{:g}" : "{}"), content);
        },
        value.value);
}

/// A printf conversion such as "%02lld".
struct Conversion {
    std::string head; ///< "%02": all but the length letters and the type.
    char type;
    std::size_t size;
};

// A blank is not taken for a flag, so that "50% damage" holds no conversion. Two digits bound the padding.
std::optional<Conversion> parseConversion(std::string_view text)
{
    std::size_t at = 1;
    const auto pass = [&](std::string_view characters, std::size_t most) {
        const std::size_t start = at;
        at = std::min({text.find_first_not_of(characters, at), text.size(), at + most});
        return at > start;
    };
    pass("-+0", 2);
    pass(kDigits, 2);
    if (pass(".", 1))
        pass(kDigits, 2);
    const std::size_t headSize = at;
    pass("hlz", 2);
    if (!pass(kIntegerTypes, 1) && !pass("fs", 1))
        return std::nullopt;
    return Conversion{std::string(text.substr(0, headSize)), text[at - 1], at};
}

std::string convert(const Conversion& conversion, const TextValue& value)
{
    return std::visit(
        [&]<class T>(T content) {
            if constexpr (std::is_arithmetic_v<T>) {
                if (conversion.type == 'f')
                    return fmt::sprintf(conversion.head + 'f', double(content));
                if (std::integral<T> && conversion.type != 's')
                    return fmt::sprintf(conversion.head + "ll" + conversion.type, content);
            }
            const bool asked = conversion.type == 's' && conversion.head.find('+') == std::string::npos;
            return asked ? fmt::sprintf(conversion.head + 's', toText(value)) : toText(value);
        },
        value.value);
}

} // namespace

namespace NSGameHelper {

std::string getMsg(TextId id)
{
    const QOR_MessageTemplate* text = findTemplate(id);
    return text ? text->getMessageContent() : std::string();
}

std::string replaceString(TextId id)
{
    return getMsg(id);
}

std::string replaceString(TextId id, const std::map<int, std::string>& values)
{
    const QOR_MessageTemplate* text = findTemplate(id);
    return text ? text->fill(values) : std::string();
}

std::string replaceStringWithValist(TextId id, std::initializer_list<TextValue> values)
{
    std::map<int, std::string> byIndex;
    for (const TextValue& value : values)
        byIndex.emplace(int(byIndex.size()), toText(value));
    return replaceString(id, byIndex);
}

std::string formatValues(std::string_view text, std::initializer_list<TextValue> values)
{
    std::string result;
    const TextValue* nextValue = values.begin();
    while (!text.empty()) {
        const bool mayConvert = text.front() == '%' && nextValue != values.end();
        if (const auto conversion = mayConvert ? parseConversion(text) : std::nullopt) {
            result += convert(*conversion, *nextValue++);
            text.remove_prefix(conversion->size);
        } else {
            result += text.front();
            text.remove_prefix(text.starts_with("%%") ? 2 : 1);
        }
    }
    return result;
}

std::string cutToBytes(std::string_view text, std::size_t limit)
{
    const auto continuesCharacter = [](char byte) { return (u8(byte) & 0xC0) == 0x80; };
    while (limit > 0 && limit < text.size() && continuesCharacter(text[limit]))
        --limit;
    return std::string(text.substr(0, limit));
}

TextId textForResult(int code, std::span<const ResultText> table, TextId fallback)
{
    const auto row = std::ranges::find(table, code, &ResultText::code);
    return row != table.end() ? row->text : fallback;
}

} // namespace NSGameHelper

#pragma once

#include "Game/core/Types.h"

#include <concepts>
#include <initializer_list>
#include <map>
#include <span>
#include <type_traits>
#include <variant>

/// A string or a number on its way into a text.
struct TextValue {
    TextValue(const char* text) : value(std::string_view(text)) {}
    TextValue(const std::string& text) : value(std::string_view(text)) {}
    TextValue(std::string_view text) : value(text) {}
    TextValue(std::signed_integral auto number) : value(i64(number)) {}
    TextValue(std::unsigned_integral auto number) : value(u64(number)) {}
    TextValue(std::floating_point auto number) : value(double(number)) {}

    std::variant<std::string_view, i64, u64, double> value;
};

/// One row of a window's table of refusals: `{coin::FightResult::TooSoon, coin::text::TooSoon}`.
struct ResultText {
    template <class Code>
    requires std::is_enum_v<Code>
    constexpr ResultText(Code result, TextId text) : code(int(result)), text(text) {}
    constexpr ResultText(int result, TextId text) : code(result), text(text) {}

    int code;
    TextId text;
};

namespace NSGameHelper {

/// The text as it stands in the table. An unknown id is an error line and gives "".
std::string getMsg(TextId id);
std::string replaceString(TextId id);
/// The text with "##n" replaced by the value at index n.
std::string replaceString(TextId id, const std::map<int, std::string>& values);
std::string replaceStringWithValist(TextId id, std::initializer_list<TextValue> values);

/// The text with "##0", "##1", ... replaced by the given strings and numbers.
template <class... Values>
std::string fillMsg(TextId id, const Values&... values)
{
    return replaceStringWithValist(id, {TextValue(values)...});
}

std::string formatValues(std::string_view text, std::initializer_list<TextValue> values);

/// printf for a text that comes from a table, the server or a player: "%%" gives "%", the first conversions take
/// the given values whatever their types, and any other "%" is copied as it is.
template <class... Values>
std::string formatSafely(std::string_view text, const Values&... values)
{
    return formatValues(text, {TextValue(values)...});
}

/// At most `limit` bytes of a UTF-8 text, ending on a whole character.
std::string cutToBytes(std::string_view text, std::size_t limit);

/// The text that `table` gives for a result code, or `fallback`.
TextId textForResult(int code, std::span<const ResultText> table, TextId fallback = 0);

} // namespace NSGameHelper

using NSGameHelper::cutToBytes;
using NSGameHelper::fillMsg;
using NSGameHelper::formatSafely;
using NSGameHelper::getMsg;
using NSGameHelper::textForResult;

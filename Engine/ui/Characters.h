#pragma once

#include <algorithm>
#include <string_view>

/// Stepping through UTF-8 by byte offsets. Safe on invalid text too.
namespace engine::characters {

constexpr bool startsOne(char byte)
{
    return (byte & 0xC0) != 0x80;
}

constexpr std::size_t count(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, startsOne));
}

/// The start of the character before `offset`, or 0.
constexpr std::size_t previous(std::string_view text, std::size_t offset)
{
    while (offset > 0 && !startsOne(text[--offset])) {
    }
    return offset;
}

/// The start of the character after the one at `offset`, or the end.
constexpr std::size_t next(std::string_view text, std::size_t offset)
{
    while (offset < text.size() && ++offset < text.size() && !startsOne(text[offset])) {
    }
    return offset;
}

} // namespace engine::characters

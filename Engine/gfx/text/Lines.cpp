#include "Engine/gfx/text/Lines.h"

#include <utf8.h>

#include <numeric>

namespace engine::text {
namespace {

/// Lets a text fit a box that was made from its own measured width.
constexpr float kTolerance = 0.01f;
constexpr std::u32string_view kNeverFirst = U",.!?:;)，。、！？：；）」』】》";
constexpr std::u32string_view kNeverLast = U"(（「『【《";

bool isCjk(char32_t character)
{
    return (character >= 0x2E80 && character <= 0xD7AF) || (character >= 0xF900 && character <= 0xFFEF) ||
           (character >= 0x20000 && character <= 0x3FFFF);
}

bool mayBreakBefore(std::u32string_view characters, std::size_t index)
{
    const char32_t before = characters[index - 1];
    const char32_t after = characters[index];
    if (before == U' ' || after == U' ')
        return before != U' ';
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    const bool isHyphen = before == U'-' && index >= 2 && characters[index - 2] != U' ';
    return isHyphen || isCjk(before) || isCjk(after);
}

/// Where the line that starts at `begin` ends. It takes at least one character, however narrow the box.
std::size_t endOfLine(std::u32string_view characters, std::span<const float> advances, std::size_t begin, float width)
{
    std::size_t lastBreak = begin;
    float used = 0;
    for (std::size_t index = begin; index < characters.size(); ++index) {
        if (characters[index] == U'\n')
            return index;
        used += advances[index];
        if (width <= 0 || index == begin)
            continue;
        if (mayBreakBefore(characters, index))
            lastBreak = index;
        if (used > width + kTolerance)
            return lastBreak > begin ? lastBreak : index;
    }
    return characters.size();
}

} // namespace

std::u32string decode(std::string_view utf8)
{
    // The library throws on a sequence that the text's end cuts short, so one more byte follows it for a moment.
    const std::string padded = std::string(utf8) + ' ';
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid), kReplacementMark);
    std::u32string characters;
    utf8::unchecked::utf8to32(valid.begin(), valid.end() - 1, std::back_inserter(characters));
    return characters;
}

std::string encode(std::u32string_view characters)
{
    std::string bytes;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(bytes));
    return bytes;
}

std::vector<LineSpan> breakLines(std::u32string_view characters, std::span<const float> advances, float width)
{
    std::vector<LineSpan> lines;
    for (std::size_t begin = 0;;) {
        const std::size_t end = endOfLine(characters, advances, begin, width);
        lines.push_back({begin, end, std::accumulate(advances.begin() + begin, advances.begin() + end, 0.f)});
        begin = characters.find_first_not_of(U' ', end);
        if (begin == characters.npos)
            return lines;
        if (characters[begin] == U'\n')
            ++begin;
    }
}

} // namespace engine::text

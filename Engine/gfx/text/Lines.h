#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Turning a string into lines of characters.
namespace engine::text {

inline constexpr char32_t kReplacementMark = U'\uFFFD';

/// Invalid UTF-8 becomes replacement marks.
std::u32string decode(std::string_view utf8);
std::string encode(std::u32string_view characters);

struct LineSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

/// Breaks at line feeds and, with a `width` above 0, wherever a line would grow wider: at a space, after a hyphen,
/// beside a CJK character, or failing these inside the word. `advances` has each character's width. The line feed
/// or spaces at a break belong to neither line. There is always at least one line.
std::vector<LineSpan> breakLines(std::u32string_view characters, std::span<const float> advances, float width);

} // namespace engine::text

#pragma once

#include "Engine/gfx/RichText.h"

#include <optional>

/// The markup of coloured texts: plain white runs and segments like "{ffd76a|gold}", without nesting or escapes.
namespace QOR_RichElementText {

/// The text as a segment of that colour.
std::string convert2RichText(std::string_view text, engine::Color color);
/// From exactly six hexadecimal digits.
std::optional<engine::Color> parseColor(std::string_view digits);
/// One segment. Anything that is not one stays as it is, in white.
engine::TextRun resolvRichText(std::string_view segment, float fontSize);
/// A whole text. It ends at a "{" that is never closed.
std::vector<engine::TextRun> parse(std::string_view markup, float fontSize);

} // namespace QOR_RichElementText

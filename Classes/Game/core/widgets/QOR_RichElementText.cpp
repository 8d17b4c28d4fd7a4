/*
 * Splits coloured markup into text runs, and writes single segments of it. `parse` cuts the text
 * at its braces and hands the pieces to `resolvRichText`, which falls back to white when there is
 * no segment or `parseColor` refuses the digits. Nothing is kept between calls.
 */
#include "Game/core/widgets/QOR_RichElementText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace QOR_RichElementText {
namespace {

using engine::color::White;

std::uint8_t parseChannel(std::string_view digits)
{
    // `from_chars` leaves the value alone when it finds no digit, so such a pair counts as 0.
    std::uint8_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
}

/// Tables and logs spell a line break as a backslash and an n.
std::string withLineFeeds(std::string_view written)
{
    std::string text(written);
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
        text.replace(at, 2, 1, '\n');
    return text;
}

} // namespace

std::string convert2RichText(std::string_view text, engine::Color color)
{
    // Doubled braces stand for literal ones: the colour 255, 215, 106 with "gold" gives
    // "{ffd76a|gold}".
    return fmt::format("{{{:02x}{:02x}{:02x}|{}}}", color.r, color.g, color.b, text);
}

std::optional<engine::Color> parseColor(std::string_view digits)
{
    if (digits.size() != 6)
        return std::nullopt;
    return engine::Color{parseChannel(digits.substr(0, 2)), parseChannel(digits.substr(2, 2)),
                         parseChannel(digits.substr(4, 2))};
}

engine::TextRun resolvRichText(std::string_view segment, float fontSize)
{
    const std::size_t bar = segment.find('|');
    if (!segment.starts_with('{') || !segment.ends_with('}') || bar == std::string_view::npos)
        return {withLineFeeds(segment), White, fontSize};
    // In "{ffd76a|gold}" the bar is at 7 of 13 characters, so the text is the 13 - 7 - 2 = 4
    // characters from 8 on, and the colour the 6 from 1 on. Only the first bar divides; later ones
    // belong to the text.
    return {withLineFeeds(segment.substr(bar + 1, segment.size() - bar - 2)),
            parseColor(segment.substr(1, bar - 1)).value_or(White), fontSize};
}

std::vector<engine::TextRun> parse(std::string_view markup, float fontSize)
{
    std::vector<engine::TextRun> runs;
    for (;;) {
        const std::size_t open = markup.find('{');
        if (open == std::string_view::npos) {
            // The rest is one white run, even when nothing is left after a closing brace.
            runs.push_back({withLineFeeds(markup), White, fontSize});
            return runs;
        }
        // Plain text goes out first, which brings the brace to the front. The search for the
        // closing brace thus cannot find a stray one that stood before it.
        if (open > 0) {
            runs.push_back(resolvRichText(markup.substr(0, open), fontSize));
            markup.remove_prefix(open);
            continue;
        }
        const std::size_t close = markup.find('}');
        if (close == std::string_view::npos)
            return runs;
        runs.push_back(resolvRichText(markup.substr(0, close + 1), fontSize));
        markup.remove_prefix(close + 1);
    }
}

} // namespace QOR_RichElementText

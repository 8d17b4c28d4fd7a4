/*
 * Stores named colours and resolves written ones to gradients. read() joins the stops of the
 * pieces between ">" signs; for each, readStop() cuts off the suffixes and readBase() takes hex
 * digits or looks up a name, whose value goes through read() again. Definitions are stored
 * unresolved, so a name may be used before it is defined, and check() belongs after the last
 * define(). Failure at any level makes the whole result empty.
 */
#include "Tools/packer/art/Palette.h"

#include "Tools/packer/core/Parse.h"

namespace packer {
namespace {

/// Names that go deeper than this are defined by each other.
constexpr int kDeepestName = 8;

std::optional<Pixel> readHex(std::string_view digits)
{
    std::string full(digits);
    // "fa0" becomes "ffaa00" and then, with full opacity, "ffaa00ff". Any other length fails the
    // size check below.
    if (full.size() == 3)
        full = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (full.size() == 6)
        full += "ff";
    const auto rgba = parseNumber<std::uint32_t>(full, 16);
    if (!rgba || full.size() != 8)
        return std::nullopt;
    return Pixel::fromBytes(int(*rgba >> 24), int(*rgba >> 16 & 255), int(*rgba >> 8 & 255), int(*rgba & 255));
}

/// Cuts a suffix such as "@0.5" off the text and returns its number as a share of `whole`.
std::optional<float> takeShare(std::string_view& text, char sign, float whole, float fallback)
{
    const std::size_t at = text.find(sign);
    if (at == text.npos)
        return fallback;
    const auto number = parseNumber<float>(text.substr(at + 1));
    text = text.substr(0, at);
    return number && *number >= 0 && *number <= whole ? std::optional(*number / whole) : std::nullopt;
}

} // namespace

void Palette::define(const Statement& statement, Diagnostics& diagnostics)
{
    if (statement.words.size() != 3)
        return diagnostics.error(statement.origin, "expected: color NAME VALUE");
    const std::string& name = statement.words[1].text;
    // On a duplicate the first definition stays in force.
    const auto [known, added] = m_definitions.try_emplace(name, Definition{statement.origin, statement.words[2].text});
    if (!added)
        diagnostics.error(statement.origin, "the colour '{}' is already defined at {}", name,
                          known->second.origin.toString());
}

void Palette::check(Diagnostics& diagnostics) const
{
    for (const auto& [name, definition] : m_definitions) {
        if (!read(definition.value))
            diagnostics.error(definition.origin, "'{}' is not a colour", definition.value);
    }
}

std::optional<Gradient> Palette::read(std::string_view text, int depth) const
{
    Gradient gradient{.stops = {}};
    for (const std::string_view piece : split(text, ">")) {
        const std::optional<Gradient> colors = readStop(piece, depth);
        if (!colors)
            return std::nullopt;
        gradient.stops.insert(gradient.stops.end(), colors->stops.begin(), colors->stops.end());
    }
    return gradient;
}

std::optional<Gradient> Palette::readStop(std::string_view text, int depth) const
{
    const std::optional<float> opacity = takeShare(text, '@', 1, 1);
    const std::optional<float> lighter = takeShare(text, '+', 100, 0);
    const std::optional<float> darker = takeShare(text, '-', 100, 0);
    std::optional<Gradient> colors = readBase(text, depth);
    if (!opacity || !lighter || !darker || !colors)
        return std::nullopt;
    // White and black are scaled by the stop's alpha first, so a translucent colour gets lighter
    // or darker without becoming more opaque.
    for (Pixel& stop : colors->stops)
        stop = stop.towards(kWhite * stop.a, *lighter).towards(kBlack * stop.a, *darker) * *opacity;
    return colors;
}

std::optional<Gradient> Palette::readBase(std::string_view text, int depth) const
{
    if (text.starts_with('#')) {
        const std::optional<Pixel> color = readHex(text.substr(1));
        return color ? std::optional(Gradient{{*color}}) : std::nullopt;
    }
    const auto named = m_definitions.find(text);
    // Names defined by each other would recurse without end. The depth starts at 0, so nine
    // lookups in a row succeed and a tenth fails.
    if (named == m_definitions.end() || depth > kDeepestName)
        return std::nullopt;
    return read(named->second.value, depth + 1);
}

} // namespace packer

/*
 * Reads the text of attributes into typed values, and gives nothing when a text does not fit its
 * type. Numbers and lengths share a small arithmetic of products and sums, which keeps percentages
 * apart from points. Keys are split into time, value and ease; their value goes through the same
 * parser as a plain attribute and is then flattened into the numbers that tracks blend.
 */
#include "Engine/layout/format/Value.h"

#include <algorithm>
#include <charconv>

namespace engine::layout {
namespace {

// `parseKey` casts the index of a word to `Ease`, so the order here must be that of the
// enumeration.
constexpr std::string_view kEases = "linear in out in-out back step";
constexpr std::string_view kAnchors = "bottom-left bottom bottom-right left center right top-left top top-right";
constexpr float kLargestNumber = 1e9f;

// The two stay apart because a percentage needs a size that is not known here: "100%-138" is a
// part of 1 and -138 points.
struct Length {
    float part = 0;
    float points = 0;
};

bool skip(std::string_view& text, char expected)
{
    if (!text.starts_with(expected))
        return false;
    text.remove_prefix(1);
    return true;
}

/// Takes "2*45", "50%" or "560/2" from the front of the text.
std::optional<Length> takeProduct(std::string_view& text)
{
    float product = 1;
    bool isPercentage = false;
    bool divides = false;
    do {
        float factor = 0;
        // `from_chars` takes a leading minus but neither a plus nor a space, so "-5" and "2*-3"
        // are read and "+5" is refused.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
        if (error != std::errc() || (divides && factor == 0))
            return std::nullopt;
        text.remove_prefix(end - text.data());
        // One percent sign makes the whole product a percentage, wherever it stands: "100%/4" is a
        // part of 0.25.
        isPercentage |= skip(text, '%');
        // Works from left to right: "560/2*3" is 280 * 3 = 840.
        product = divides ? product / factor : product * factor;
        divides = skip(text, '/');
    } while (divides || skip(text, '*'));

    // Written as a negation so that NaN, which `from_chars` can read and which fails every
    // comparison, is refused too.
    if (!(std::abs(product) <= kLargestNumber))
        return std::nullopt;
    return isPercentage ? Length{product / 100, 0} : Length{0, product};
}

std::optional<Length> parseLength(std::string_view text)
{
    Length sum;
    float sign = 1;
    // For "100%-138", the first round adds a part of 1 and takes the minus, and the second adds
    // -138 points and finds the text used up. A trailing sign, as in "24+", leaves a term without
    // a number and fails, as does an empty text.
    while (const auto term = takeProduct(text)) {
        sum.part += sign * term->part;
        sum.points += sign * term->points;
        if (text.empty())
            return sum;
        sign = skip(text, '-') ? -1 : 1;
        // No minus was found, so a plus must follow; anything else, as in "24px", is refused.
        if (sign > 0 && !skip(text, '+'))
            break;
    }
    return std::nullopt;
}

std::optional<float> parseNumber(std::string_view text)
{
    const auto length = parseLength(text);
    return length && length->part == 0 ? std::optional(length->points) : std::nullopt;
}

std::optional<int> parseInteger(std::string_view text, float least, float most)
{
    const auto number = parseNumber(text);
    // Arithmetic is welcome if its result is whole: "560/2" gives 280, but "5/2" is refused. The
    // bounds passed in also keep the cast to int below within range.
    if (!number || *number != std::round(*number) || *number < least || *number > most)
        return std::nullopt;
    // A float would round a long number.
    int exact = 0;
    const char* const end = text.data() + text.size();
    // 16777217 would become 16777216 as a float, so plain digits are read again as an integer. For
    // "560/2" that reading stops at the slash, and the float's result serves.
    return std::from_chars(text.data(), end, exact).ptr == end ? exact : int(*number);
}

std::optional<Measure> parseMeasure(std::string_view text)
{
    const auto halves = splitAt(text, " ,");
    if (halves.size() != 2)
        return std::nullopt;
    const auto x = parseLength(halves[0]);
    const auto y = parseLength(halves[1]);
    if (!x || !y)
        return std::nullopt;
    return Measure{{x->part, y->part}, {x->points, y->points}};
}

std::optional<Vec2> parsePair(std::string_view text)
{
    // A single number counts for both halves: "2" becomes (2, 2).
    if (const auto both = parseNumber(text))
        return Vec2{*both, *both};
    const auto measure = parseMeasure(text);
    return measure && measure->part == Vec2{} ? std::optional(measure->points) : std::nullopt;
}

std::optional<int> parseWord(std::string_view text, std::string_view words)
{
    const auto choices = splitAt(words);
    const auto found = std::ranges::find(choices, text);
    return found == choices.end() ? std::nullopt : std::optional(int(found - choices.begin()));
}

std::optional<Vec2> parseAnchor(std::string_view text)
{
    // Three anchors a row, from 0 to 1 in halves.
    if (const auto index = parseWord(text, kAnchors)) {
        // "top" has the index 7, so column 1 and row 2, which gives (0.5, 1).
        const int column = *index % 3;
        const int row = *index / 3;
        return Vec2(column, row) / 2;
    }
    return parsePair(text);
}

std::optional<Color> parseColor(std::string_view text)
{
    // `skip` has already removed the "#", so the size counts digits alone.
    if (!skip(text, '#') || (text.size() != 6 && text.size() != 8))
        return std::nullopt;
    std::uint32_t digits = 0;
    const char* const end = text.data() + text.size();
    if (std::from_chars(text.data(), end, digits, 16).ptr != end)
        return std::nullopt;
    // With eight digits the last two are the alpha: "#11223380" gives the colour 112233 with an
    // alpha of 128.
    return text.size() == 6 ? Color::hex(digits) : Color::hex(digits >> 8).withAlpha(std::uint8_t(digits));
}

std::optional<bool> parseFlag(std::string_view text)
{
    return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
}

// The order of the numbers must match what `Track::write` unpacks: for a measure both parts, then
// both points. A colour loses its alpha here, and a text yields zeros.
Key::Numbers numbersOf(const Value& value)
{
    if (const auto* flag = std::get_if<bool>(&value))
        return {float(*flag)};
    if (const auto* integer = std::get_if<int>(&value))
        return {float(*integer)};
    if (const auto* number = std::get_if<float>(&value))
        return {*number};
    if (const auto* pair = std::get_if<Vec2>(&value))
        return {pair->x, pair->y};
    if (const auto* measure = std::get_if<Measure>(&value))
        return {measure->part.x, measure->part.y, measure->points.x, measure->points.y};
    if (const auto* color = std::get_if<Color>(&value))
        return {float(color->r), float(color->g), float(color->b)};
    return {};
}

std::optional<Key> parseKey(Type type, std::string_view text)
{
    const auto fields = splitAt(text, ":");
    if (fields.size() != 2 && fields.size() != 3)
        return std::nullopt;
    const auto time = parseNumber(fields[0]);
    const auto value = parseValue(type, fields[1]);
    const auto ease = parseWord(fields.size() == 3 ? fields[2] : "linear", kEases);
    if (!time || !value || !ease)
        return std::nullopt;
    // Flags and pictures have nothing in between, so they jump whatever ease is given, though a
    // misspelt ease still fails the key.
    const bool jumps = type == Type::Flag || type == Type::Picture;
    return Key{*time, jumps ? Ease::Step : Ease(*ease), numbersOf(*value),
               std::string(type == Type::Picture ? fields[1] : "")};
}

template <class T>
std::optional<Value> asValue(const std::optional<T>& parsed)
{
    return parsed ? std::optional<Value>(*parsed) : std::nullopt;
}

} // namespace

std::optional<Value> parseValue(Type type, std::string_view text, std::string_view words)
{
    switch (type) {
    case Type::Flag: return asValue(parseFlag(text));
    case Type::Integer: return asValue(parseInteger(text, -kLargestNumber, kLargestNumber));
    case Type::Count: return asValue(parseInteger(text, 1, kLargestNumber));
    case Type::Byte: return asValue(parseInteger(text, 0, 255));
    case Type::Number: return asValue(parseNumber(text));
    case Type::Pair: return asValue(parsePair(text));
    case Type::Anchor: return asValue(parseAnchor(text));
    case Type::Measure: return asValue(parseMeasure(text));
    case Type::Color: return asValue(parseColor(text));
    case Type::Word: return asValue(parseWord(text, words));
    case Type::Text:
    case Type::Picture: break;
    }
    // Texts and picture names are taken as they are, so these types cannot fail.
    return std::string(text);
}

std::optional<Keys> parseKeys(Type type, std::string_view text)
{
    Keys keys;
    for (const std::string_view word : splitAt(text)) {
        auto key = parseKey(type, word);
        // Times start at 0 or later and never go back, which the binary search in `Track` relies
        // on. Equal times are allowed and make a jump.
        if (!key || key->time < (keys.empty() ? 0 : keys.back().time))
            return std::nullopt;
        keys.push_back(std::move(*key));
    }
    // An empty list is refused because a track reads its first and last key without asking.
    return keys.empty() ? std::nullopt : std::optional(std::move(keys));
}

std::string_view describe(Type type)
{
    switch (type) {
    case Type::Flag: return "true or false";
    case Type::Integer: return "a whole number";
    case Type::Count: return "a whole number from 1 up";
    case Type::Byte: return "a whole number from 0 to 255";
    case Type::Number: return "a number";
    case Type::Pair: return "one number or two";
    case Type::Anchor: return "center, left, top, top-left and so on, or two fractions";
    case Type::Measure: return "two lengths such as 24 and 100%-138";
    case Type::Color: return "a colour";
    case Type::Picture: return "a picture's name";
    case Type::Word: return "one of: ";
    case Type::Text: break;
    }
    return "a text";
}

// Separators in a row count as one, and those at the ends are ignored, so empty pieces never
// occur. The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> splitAt(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last piece `end` is `npos`; `substr` then stops at the end of the text, and the
        // next search gives `npos` and ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

} // namespace engine::layout

#pragma once

#include "Engine/base/Color.h"
#include "Engine/base/Geometry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::layout {

/// A position or a size, as a part of the parent's size plus points.
struct Measure {
    Vec2 part;
    Vec2 points;

    Vec2 within(Size parent) const { return Vec2{part.x * parent.width, part.y * parent.height} + points; }
};

enum class Ease { Linear, In, Out, InOut, Back, Step };

/// A property's value at a moment, and the manner in which it is approached.
struct Key {
    using Numbers = std::array<float, 4>;

    float time = 0;
    Ease ease = Ease::Linear;
    /// A number, a pair, the channels of a colour, or a measure's part followed by its points.
    Numbers numbers{};
    std::string picture;
};
/// Never empty, and in order of time.
using Keys = std::vector<Key>;

using Value = std::variant<bool, int, float, Vec2, Measure, Color, std::string, Keys>;

/// How an attribute's text is read.
enum class Type {
    Flag,
    Integer,
    Count,
    Byte,
    Number,
    /// One number stands for both.
    Pair,
    Anchor,
    Measure,
    Color,
    Text,
    Picture,
    /// The index of one of the attribute's words.
    Word,
};

/// `words` are the choices of a `Type::Word`, between spaces.
std::optional<Value> parseValue(Type type, std::string_view text, std::string_view words = {});
/// Reads "time:value" or "time:value:ease" between spaces; the two halves of a pair have a comma between them.
std::optional<Keys> parseKeys(Type type, std::string_view text);
/// What a text of this type looks like, for error messages.
std::string_view describe(Type type);

/// The pieces between any of the separators, without empty ones.
std::vector<std::string_view> splitAt(std::string_view text, std::string_view separators = " \t\r\n");

} // namespace engine::layout

#pragma once

#include "Game/core/text/Texts.h"

namespace bag {

namespace text {
inline constexpr TextId Used = 10008;
inline constexpr TextId NotOwned = 10009;
inline constexpr TextId NotUsable = 10010;
inline constexpr TextId NoUsesLeft = 10011;
inline constexpr TextId TooLittleMaterial = 10180;
inline constexpr TextId TooFewBoxes = 10181;
inline constexpr TextId NotABox = 10182;
} // namespace text

/// The result byte of `item::msg::UseReply`.
inline constexpr ResultText kUseResults[] = {
    {1, text::Used}, {2, text::NotOwned}, {4, text::NotUsable}, {5, text::NoUsesLeft}};

} // namespace bag

/*
 * Names the bag's texts and pairs each result of using an item with its message. The table
 * includes success, so showResult has a text for that as well; the remaining IDs cover combining
 * debris and opening boxes.
 */
#pragma once

#include "Game/core/text/Texts.h"
#include "Game/items/data/ItemIds.h"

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

/// The texts of `item::msg::UseReply`'s results.
inline constexpr ResultText kUseResults[] = {{item::UseResult::Used, text::Used},
                                             {item::UseResult::NotOwned, text::NotOwned},
                                             {item::UseResult::NotUsable, text::NotUsable},
                                             {item::UseResult::NoUsesLeft, text::NoUsesLeft}};

} // namespace bag

/*
 * Gives the answer codes of the feedback request, the byte limit of its text and the ids of the
 * texts around it. The window's reply handler pairs each code with one of these texts, Busy with
 * ServerBusy.
 */
#pragma once

#include "Game/core/Types.h"

namespace feedback {

enum class Result : u8 {
    Sent = 0,
    Refused = 1,
    TooOften = 2,
    TitleMissing = 3,
    TooLong = 4,
    TextMissing = 5,
    Busy = 6
};
/// Beyond this many bytes the text takes no more.
inline constexpr std::size_t kTextLimit = 690;

namespace text {
inline constexpr TextId TitleMissing = 10649;
inline constexpr TextId TextMissing = 10650;
inline constexpr TextId Sent = 10651;
inline constexpr TextId Refused = 10652;
inline constexpr TextId TooOften = 10653;
inline constexpr TextId TooLong = 10655;
inline constexpr TextId ServerBusy = 10398;
inline constexpr TextId ThankYou = 10658;
inline constexpr TextId Full = 10938;
inline constexpr TextId RowTitle = 10801;
inline constexpr TextId RowInfo = 10802;
inline constexpr TextId RowButton = 10803;
} // namespace text

} // namespace feedback

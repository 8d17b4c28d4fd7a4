#pragma once

#include "Game/core/Types.h"

#include <type_traits>

/// The decimal number at the start of a text, after any blanks; 0 when there is none.
i64 leadingInteger(std::string_view text);
double leadingReal(std::string_view text);

/// The leading number as a `T`. An integer too wide for `T` wraps; a flag is set by "true" or any number but 0.
template <class T>
T toNumber(std::string_view text)
{
    if constexpr (std::is_same_v<T, bool>)
        return text == "true" || leadingInteger(text) != 0;
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(leadingReal(text));
    else
        return static_cast<T>(leadingInteger(text));
}

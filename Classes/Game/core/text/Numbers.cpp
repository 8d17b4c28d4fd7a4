#include "Game/core/text/Numbers.h"

#include <algorithm>
#include <charconv>

namespace {

// Reads the magnitude apart from the sign, so that the whole unsigned range is accepted.
template <class T>
T leadingNumber(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    T magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return negative ? -magnitude : magnitude;
}

} // namespace

i64 leadingInteger(std::string_view text)
{
    return i64(leadingNumber<u64>(text));
}

double leadingReal(std::string_view text)
{
    return leadingNumber<double>(text);
}

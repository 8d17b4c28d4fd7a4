#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packer {

/// The number that makes up the whole text, if it is one and fits the type.
template <typename Number, typename... Base>
std::optional<Number> parseNumber(std::string_view text, Base... base)
{
    Number number{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, base...);
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return number;
}

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);
std::string_view trim(std::string_view text);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace packer

#pragma once

#include "Sandbox/net/Message.h"

#include <concepts>
#include <ranges>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace sandbox {

/// Builds a payload. How a field is written follows from its type:
///  - an integer, bool or enum: big-endian, in the width of the type;
///  - a string: a 16-bit length and the bytes;
///  - a record with `write(Writer&) const`, or a function that takes a `Writer&`: whatever that puts;
///  - a vector, set, map or other range: a 16-bit count and the elements;
///  - a pair or tuple: its members in order;
///  - another Writer: its bytes as they are.
class Writer {
public:
    template <class... Fields>
    Writer& put(const Fields&... fields)
    {
        (putField(fields), ...);
        return *this;
    }

    const Bytes& bytes() const { return m_bytes; }

private:
    template <class T>
    void putField(const T& field)
    {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            putInteger(static_cast<u64>(field), sizeof(T));
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            putString(field);
        } else if constexpr (std::is_same_v<T, Writer>) {
            m_bytes.insert(m_bytes.end(), field.m_bytes.begin(), field.m_bytes.end());
        } else if constexpr (requires { field.write(*this); }) {
            field.write(*this);
        } else if constexpr (std::invocable<const T&, Writer&>) {
            field(*this);
        } else if constexpr (std::ranges::forward_range<const T>) {
            putInteger(static_cast<u64>(std::ranges::distance(field)), sizeof(u16));
            for (const auto& element : field)
                putField(element);
        } else {
            static_assert(
                requires { std::tuple_size<T>::value; }, "A record needs `void write(Writer&) const`");
            std::apply([this](const auto&... members) { put(members...); }, field);
        }
    }

    void putInteger(u64 value, std::size_t width);
    void putString(std::string_view text);

    Bytes m_bytes;
};

/// The payload made of `fields`.
template <class... Fields>
Bytes encode(const Fields&... fields)
{
    return Writer().put(fields...).bytes();
}

} // namespace sandbox

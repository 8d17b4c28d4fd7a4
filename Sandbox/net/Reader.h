#pragma once

#include "Sandbox/net/Message.h"

#include <span>
#include <string>
#include <type_traits>

namespace sandbox {

/// Takes a payload apart. Reading past the end gives zeros and empty values, and is remembered.
class Reader {
public:
    explicit Reader(Bytes payload) : m_bytes(std::move(payload)) {}

    /// The next field: an integer, bool or enum, a string, a record with `read(Reader&)`, or a vector of these.
    template <class T>
    T get()
    {
        T value{};
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            value = static_cast<T>(getInteger(sizeof(T)));
        } else if constexpr (std::is_same_v<T, std::string>) {
            const auto text = take(get<u16>());
            value.assign(text.begin(), text.end());
        } else if constexpr (requires { value.read(*this); }) {
            value.read(*this);
        } else {
            for (auto count = get<u16>(); count > 0 && !m_ranShort; --count)
                value.push_back(get<typename T::value_type>());
        }
        return value;
    }

    /// Reads past fields whose values do not matter.
    template <class... Fields>
    void skip()
    {
        (get<Fields>(), ...);
    }

    bool ranShort() const { return m_ranShort; }
    std::size_t remaining() const { return m_bytes.size() - m_position; }

private:
    std::span<const u8> take(std::size_t count);
    u64 getInteger(std::size_t width);

    Bytes m_bytes;
    std::size_t m_position = 0;
    bool m_ranShort = false;
};

} // namespace sandbox

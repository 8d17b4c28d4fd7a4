#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tinyxml2 {
class XMLNode;
}

namespace sandbox {

/// One element of a sample table. It is a handle: cheap to copy, and valid for the whole process.
class Row {
public:
    explicit Row(const tinyxml2::XMLNode& node) : m_node(&node) {}

    bool has(const char* attribute) const;

    /// An attribute as a string, number or enum. One that is missing, or does not fit `T`, is a sandbox error.
    template <class T>
    T get(const char* attribute) const
    {
        if constexpr (std::is_same_v<T, std::string>) {
            return std::string(text(attribute));
        } else if constexpr (std::is_enum_v<T> || std::is_same_v<T, bool>) {
            return static_cast<T>(get<int>(attribute));
        } else {
            T value{};
            const std::string_view digits = text(attribute);
            const char* end = digits.data() + digits.size();
            const auto parsed = std::from_chars(digits.data(), end, value);
            if ((parsed.ec != std::errc() || parsed.ptr != end) && has(attribute))
                reportBadNumber(attribute);
            return value;
        }
    }

    /// The same for an attribute that may be left out.
    template <class T>
    T get(const char* attribute, T fallback) const
    {
        return has(attribute) ? get<T>(attribute) : fallback;
    }

    /// The text between the element's tags.
    std::string_view content() const;
    /// The elements below this one at a path such as "rewards|reward", in file order.
    std::vector<Row> rows(std::string_view path) const;

private:
    const char* find(const char* attribute) const;
    std::string_view text(const char* attribute) const;
    void reportBadNumber(const char* attribute) const;

    const tinyxml2::XMLNode* m_node;
};

} // namespace sandbox

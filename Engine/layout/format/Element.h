#pragma once

#include "Engine/layout/format/Schema.h"

namespace engine::layout {

/// One element of a parsed layout, with its attributes ready for use.
struct Element {
    Kind kind = Kind::Node;
    std::vector<std::pair<Attr, Value>> attributes;
    std::vector<Element> children;

    const Value* find(Attr attr) const;
    bool has(Attr attr) const { return find(attr) != nullptr; }

    /// Null when the attribute is not given.
    template <class T>
    const T* find(Attr attr) const
    {
        return std::get_if<T>(find(attr));
    }

    template <class T>
    T get(Attr attr, T fallback) const
    {
        const T* value = find<T>(attr);
        return value ? *value : fallback;
    }

    /// A `Type::Word` as the enumeration that lists its words in the same order.
    template <class Enum>
    Enum choice(Attr attr, Enum fallback) const
    {
        return Enum(get(attr, int(fallback)));
    }

    /// Empty when the attribute is not given.
    std::string_view text(Attr attr) const;
};

/// Parses a packed layout; nothing, with the reason in `problem`, when it is damaged.
std::optional<Element> parseLayout(std::string_view bytes, std::string& problem);

} // namespace engine::layout

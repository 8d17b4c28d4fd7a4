#pragma once

#include "Tools/packer/core/Diagnostics.h"

#include <optional>

namespace tinyxml2 {
class XMLElement;
}

namespace packer {

/// An element of a layout's source, at any stage of its expansion.
struct Tag {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string name;
    /// For what came out of a template, the place where the template was used.
    Origin origin;
    std::vector<Attribute> attributes;
    std::vector<Tag> children;

    /// Reports loose text, which has no meaning in a layout.
    static Tag read(const tinyxml2::XMLElement& element, const std::string& file, Diagnostics& diagnostics);

    const std::string* find(std::string_view attribute) const;
    /// Empty when there is no such attribute.
    std::string_view get(std::string_view attribute) const;
    void set(std::string_view attribute, std::string value);
    /// Removes the attribute and gives its value.
    std::optional<std::string> take(std::string_view attribute);
    /// Removes the children of that name and gives them.
    std::vector<Tag> takeChildren(std::string_view childName);

    std::string toXml() const;
};

} // namespace packer

#pragma once

#include "Tools/packer/layouts/Tag.h"

#include <map>

namespace packer {

/// Styles and templates by name: the shared ones, or those of one file in front of the shared ones.
class Library {
public:
    explicit Library(Diagnostics& diagnostics, const Library* shared = nullptr);

    /// Moves the styles and templates among the tag's children into the library.
    void adopt(Tag& parent);

    const Tag* findTemplate(std::string_view name) const;
    /// Replaces the tag's `style` by what those styles give: later ones win, and the tag's own attributes last.
    void applyStyles(Tag& tag, int depth = 0) const;

private:
    using Definitions = std::map<std::string, Tag, std::less<>>;

    const Tag* findStyle(std::string_view name) const;
    void define(Definitions& definitions, Tag definition);

    Diagnostics& m_diagnostics;
    const Library* m_shared;
    Definitions m_styles;
    Definitions m_templates;
};

} // namespace packer

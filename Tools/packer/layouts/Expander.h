#pragma once

#include "Tools/packer/layouts/Library.h"

namespace packer {

/// Turns a source tree into plain elements: templates used, repeats unrolled, variables filled in, optional
/// parts decided. Styles are left for afterwards, so that a template's user can add to them.
class Expander {
public:
    Expander(const Library& library, Diagnostics& diagnostics);

    std::vector<Tag> expand(const Tag& tag);

private:
    struct Scope;

    void expand(const Tag& source, const Scope& scope, std::vector<Tag>& out);
    std::vector<Tag> expandChildren(const Tag& source, const Scope& scope);
    void repeat(const Tag& lists, const Tag& source, const Scope& scope, std::vector<Tag>& out);
    void use(Tag call, const Scope& scope, std::vector<Tag>& out);
    std::string substitute(std::string_view text, const Scope& scope, const Origin& origin);

    const Library& m_library;
    Diagnostics& m_diagnostics;
};

} // namespace packer

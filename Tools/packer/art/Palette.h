#pragma once

#include "Tools/packer/raster/Image.h"
#include "Tools/packer/recipes/Statement.h"

#include <map>

namespace packer {

/// The named colours and gradients of all art files, and the way that recipes write colours.
class Palette {
public:
    /// Takes in a `color NAME VALUE` statement.
    void define(const Statement& statement, Diagnostics& diagnostics);
    /// Reports each definition that cannot be read.
    void check(Diagnostics& diagnostics) const;

    /// Reads stops joined by ">": each "#rgb", "#rrggbb", "#rrggbbaa" or a name, then optionally "+20" (per cent
    /// lighter) or "-20" (darker), then optionally "@0.5" (opacity).
    std::optional<Gradient> read(std::string_view text, int depth = 0) const;

private:
    struct Definition {
        Origin origin;
        std::string value;
    };

    std::optional<Gradient> readStop(std::string_view text, int depth) const;
    std::optional<Gradient> readBase(std::string_view text, int depth) const;

    std::map<std::string, Definition, std::less<>> m_definitions;
};

} // namespace packer

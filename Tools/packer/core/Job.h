#pragma once

#include "Tools/packer/art/Palette.h"
#include "Tools/packer/core/Diagnostics.h"
#include "Tools/packer/core/OutputStore.h"
#include "Tools/packer/core/Sources.h"

#include <set>

namespace packer {

/// One run of the packer, handed to each of its steps in turn.
struct Job {
    const Sources& sources;
    OutputStore& outputs;
    Diagnostics& diagnostics;

    /// What the earlier steps have defined, for the later ones to check their references against.
    std::set<std::string, std::less<>> pictures;
    Palette palette;
    std::set<int> textIds;
};

} // namespace packer

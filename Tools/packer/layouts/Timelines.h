#pragma once

#include "Tools/packer/layouts/Tag.h"

namespace packer {

/// Brings an expanded layout's timelines into their packed form: each is declared once, at the root, and each
/// track lies in the node that it moves.
void linkTimelines(Tag& layout, Diagnostics& diagnostics);

} // namespace packer

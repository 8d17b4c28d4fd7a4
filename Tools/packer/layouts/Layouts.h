#pragma once

#include "Tools/packer/core/Job.h"

namespace packer {

/// Expands and checks layouts/**/x.xml into res/x.ccbi, with the styles and templates of every *.styles.xml.
/// It follows the art, whose pictures, fonts and colours the layouts name.
void packLayouts(Job& job);

} // namespace packer

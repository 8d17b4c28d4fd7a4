#pragma once

#include "Tools/packer/core/Sources.h"

#include <tinyxml2.h>

namespace packer {

/// Parses the file into `document` and returns its root element; null, after an error, if it is malformed.
const tinyxml2::XMLElement* parseXml(const SourceFile& file, tinyxml2::XMLDocument& document, Diagnostics& diagnostics);

} // namespace packer

#pragma once

#include "Engine/base/Ref.h"
#include "Engine/layout/format/Element.h"

namespace engine {
class Node;
}

namespace engine::layout {

/// The node for an element, with what is particular to its kind set; placing it and filling it are left to the
/// caller. `size` is the size that the element asks for, if any.
RefPtr<Node> makeNode(const Element& element, std::optional<Size> size);

} // namespace engine::layout

#pragma once

#include "Engine/layout/Animator.h"
#include "Engine/ui/Control.h"

namespace engine {

/// The object for which a layout is read. It is asked during the read, in file order.
class LayoutOwner {
public:
    /// Offers a node that the layout names; a name may repeat. True when the owner took it.
    virtual bool bindMember(std::string_view name, Node& node) = 0;
    /// The handler for a menu item's or button's `tap` name. An empty one is an error line. An owner that does not
    /// override this handles no taps, and its controls quietly do nothing.
    virtual TapHandler findTapHandler(std::string_view name);

protected:
    ~LayoutOwner() = default;
};

/// One instance of a layout file. The root keeps its animator alive.
struct Layout {
    RefPtr<Node> root;
    RefPtr<Animator> animator;
};

/// ".ccbi" is added to a path without it. A missing or damaged file is an error line and a null root.
Layout readLayout(std::string_view path, LayoutOwner* owner = nullptr);
Layout readLayoutBytes(std::string_view bytes, LayoutOwner* owner = nullptr);

} // namespace engine

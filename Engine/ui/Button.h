#pragma once

#include "Engine/gfx/Label.h"
#include "Engine/gfx/Picture.h"
#include "Engine/ui/Control.h"

namespace engine {

/// A titled control on a stretched background. Its size is its preferred size; a title too long for it shrinks.
/// Whatever a state has not been given, it takes from the normal state.
class Button : public Control {
public:
    enum class State { Normal, Highlighted, Disabled, Selected };

    Button();

    /// The title that shows now.
    const std::string& title() const;
    /// For all states.
    void setTitle(std::string_view title);
    void setTitle(State state, std::string_view title);
    void setTitleColor(State state, Color color);
    void setBackground(State state, RefPtr<Picture> picture);
    /// For its font size, weight and outline.
    Label& titleLabel();
};

} // namespace engine

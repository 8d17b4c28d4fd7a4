#pragma once

#include "Engine/gfx/Label.h"
#include "Engine/gfx/NineSlice.h"
#include "Engine/ui/Control.h"

#include <array>
#include <optional>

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
    Label& titleLabel() { return *m_title; }
    /// For the size of its corners.
    NineSlice& background() { return *m_background; }

    void setSize(Size size) override;

protected:
    void onStateChanged() override;
    void draw(Canvas& canvas) override;

private:
    struct Look {
        std::optional<std::string> title;
        std::optional<Color> titleColor;
        RefPtr<Picture> background;
    };

    Look& look(State state) { return m_looks[static_cast<std::size_t>(state)]; }
    State shownState() const;

    std::array<Look, 4> m_looks;
    RefPtr<NineSlice> m_background;
    RefPtr<Label> m_title;
};

} // namespace engine

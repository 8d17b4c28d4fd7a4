#pragma once

#include "Engine/ui/MenuItem.h"

namespace engine {
class Label;
}

namespace engine::layout {

/// A menu item with a text at its centre, coloured by the item's state.
class CaptionedItem : public MenuItem {
public:
    struct Colors {
        Color normal;
        Color selected;
        Color disabled;
    };

    CaptionedItem(std::string_view text, Colors colors);

    Label& caption() { return *m_caption; }
    void setSize(Size box) override;

protected:
    void onStateChanged() override;

private:
    void refreshCaption();

    Colors m_colors;
    RefPtr<Label> m_caption;
};

} // namespace engine::layout

#pragma once

#include "Engine/gfx/Picture.h"
#include "Engine/ui/Control.h"
#include "Engine/ui/Menu.h"

#include <array>

namespace engine {

class NineSlice;
class Sprite;

/// A control shown by a picture per state, by its children, or by nothing at all. It takes its normal picture's
/// size unless it was given one, into which the pictures are then fitted.
class MenuItem : public Control {
public:
    enum class State { Normal, Selected, Disabled };

    /// Bits of the activate style, the look while pressed.
    static constexpr int kShrink = 1;
    static constexpr int kDarken = 2;

    MenuItem();
    explicit MenuItem(std::string_view normalPicture, TapHandler handler = {});

    /// A state without a picture shows the normal one, greyed when disabled.
    const RefPtr<Picture>& picture(State state) const;
    void setPicture(State state, RefPtr<Picture> picture);
    void setActivateStyle(int bits) { change(m_activateStyle, bits); }

    /// Stretches the pictures over the item with their corners kept, in place of fitting them in.
    void setSliced(bool sliced);
    void setSize(Size box) override;

protected:
    void onStateChanged() override;
    void draw(Canvas& canvas) override;

private:
    State shownState() const;

    std::array<RefPtr<Picture>, 3> m_pictures;
    /// Not a child, so that the children are the game's alone.
    RefPtr<Sprite> m_face;
    RefPtr<NineSlice> m_slicedFace;
    int m_activateStyle = kShrink;
    bool m_hasOwnSize = false;
};

} // namespace engine

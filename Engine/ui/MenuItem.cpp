/*
 * Draws a control from one picture per state. A new picture or a change of state makes
 * onStateChanged choose what the face shows, and draw then centres and renders that face, or a
 * nine-slice that borrows its picture. Neither is a child, so draw has to render it itself.
 */
#include "Engine/ui/MenuItem.h"

#include "Engine/gfx/NineSlice.h"
#include "Engine/gfx/Sprite.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.9f;

} // namespace

MenuItem::MenuItem() : m_face(make<Sprite>()) {}

MenuItem::MenuItem(std::string_view normalPicture, TapHandler handler) : MenuItem()
{
    setPicture(State::Normal, pictures::get(normalPicture));
    setHandler(std::move(handler));
}

const RefPtr<Picture>& MenuItem::picture(State state) const
{
    return m_pictures[static_cast<std::size_t>(state)];
}

void MenuItem::setPicture(State state, RefPtr<Picture> picture)
{
    // Goes to Control::setSize because the override here would set m_hasOwnSize, and later normal
    // pictures would no longer set the size.
    if (state == State::Normal && picture && !m_hasOwnSize)
        Control::setSize(picture->size());
    m_pictures[static_cast<std::size_t>(state)] = std::move(picture);
    onStateChanged();
}

void MenuItem::setSliced(bool sliced)
{
    m_slicedFace = sliced ? make<NineSlice>() : nullptr;
    markChanged();
}

void MenuItem::setSize(Size box)
{
    m_hasOwnSize = true;
    Control::setSize(box);
    m_face->setSize(box);
}

MenuItem::State MenuItem::shownState() const
{
    if (!isEnabled())
        return State::Disabled;
    return isPressed() || isSelected() ? State::Selected : State::Normal;
}

void MenuItem::onStateChanged()
{
    const RefPtr<Picture>& own = picture(shownState());
    m_face->setPicture(own ? own : picture(State::Normal));
    // Grey stands in only for a missing disabled picture; a missing selected one falls back to the
    // normal picture in full colour.
    m_face->setGrey(!own && !isEnabled());
}

void MenuItem::draw(Canvas& canvas)
{
    applyPressedLook(canvas, m_activateStyle & kShrink ? kPressedScale : 1,
                     m_activateStyle & kDarken ? color::Grey : color::White);
    Node* face = m_face;
    if (m_slicedFace) {
        // Copied at each draw, so the other setters need not know about the nine-slice.
        m_slicedFace->setPicture(m_face->picture());
        m_slicedFace->setSize(size());
        m_slicedFace->setTint(isEnabled() || picture(State::Disabled) ? color::White : color::Grey);
        face = m_slicedFace;
    }
    face->setPosition(size().center());
    face->render(canvas);
}

} // namespace engine

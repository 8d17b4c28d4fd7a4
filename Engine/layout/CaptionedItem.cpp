/*
 * A menu item that sets its caption's place, width and colour anew after each change of size or
 * state; the base class goes first, because the refresh reads what it has stored.
 */
#include "Engine/layout/CaptionedItem.h"

#include "Engine/gfx/Label.h"

#include <algorithm>

namespace engine::layout {
namespace {

constexpr float kMargin = 10;

} // namespace

CaptionedItem::CaptionedItem(std::string_view text, Colors colors)
    : m_colors(colors), m_caption(emplaceChild<Label>(text))
{
    m_caption->setAlign(Align::Center, VerticalAlign::Middle);
    refreshCaption();
}

void CaptionedItem::setSize(Size box)
{
    MenuItem::setSize(box);
    refreshCaption();
}

void CaptionedItem::onStateChanged()
{
    MenuItem::onStateChanged();
    refreshCaption();
}

void CaptionedItem::refreshCaption()
{
    m_caption->setPosition(size().center());
    // An item 100 wide leaves 80 for the text. Below 40, half the width is larger than what the
    // margins leave, and is used instead.
    m_caption->setMaxWidth(std::max(size().width - 2 * kMargin, size().width / 2));
    m_caption->setTextColor(!isEnabled() ? m_colors.disabled : isSelected() ? m_colors.selected : m_colors.normal);
}

} // namespace engine::layout

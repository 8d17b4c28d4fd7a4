/*
 * Sets pictures and titles on nodes and rebuilds parts of a layout in place. The icon setters turn
 * a kind or a portrait into a picture name and hand it to setSpriteFrame, which holds the checks
 * for a null sprite and an empty name. The star row and the progress bar take their measures from
 * nodes that are already laid out.
 */
#include "Game/core/helper/Sprites.h"

#include "Game/core/Hooks.h"

namespace NSGameHelper {

RefPtr<engine::Picture> createSpriteFrame(std::string_view name)
{
    return name.empty() ? nullptr : engine::pictures::get(name);
}

bool setSpriteFrame(Sprite* sprite, std::string_view name)
{
    return sprite && !name.empty() && sprite->setPicture(name);
}

void setMenuItemImage4AllState(MenuItem* item, std::string_view name)
{
    const auto picture = createSpriteFrame(name);
    if (!item || !picture)
        return;
    // One lookup serves the three states, so they share the same picture.
    for (const auto state : {MenuItem::State::Normal, MenuItem::State::Selected, MenuItem::State::Disabled})
        item->setPicture(state, picture);
}

void setControlButtonTitleAllState(Button* button, std::string_view title)
{
    if (button)
        button->setTitle(title);
}

bool setMoneyIcon(Sprite* sprite, int kind)
{
    return setSpriteFrame(sprite, fmt::format("ico_money_{:02}.png", kind));
}

bool setRoleIcon(Sprite* sprite, bool male, u32 head, u32 title)
{
    return setSpriteFrame(sprite, hooks::roleFace(male, head, title));
}

void centerStars(std::span<const RefPtr<Sprite>> stars, std::size_t shown)
{
    if (shown >= stars.size() || stars.size() < 2)
        return;
    const float width = stars.front()->size().width * stars.front()->scale().x;
    // Half the width of the hidden stars. With 5 stars 20 wide and 3 shown, the shift is 20 * 2 /
    // 2 = 20. It is added to the present positions, so a second call on the same row would move it
    // again.
    const float shift = width * float(stars.size() - shown) / 2;
    for (const auto& star : stars.first(shown))
        star->setX(star->position().x + shift);
    for (const auto& star : stars.subspan(shown))
        star->setVisible(false);
}

RefPtr<engine::ProgressBar> makeProgressBar(Sprite* sprite)
{
    if (!sprite || !sprite->parent())
        return nullptr;
    const auto bar = make<engine::ProgressBar>(sprite->picture());
    bar->setSize(sprite->size());
    bar->setAnchor(sprite->anchor());
    bar->setPosition(sprite->position());
    bar->setScale(sprite->scale());
    // Taken before the sprite leaves the tree, as its parent is needed for the steps below.
    Node& holder = *sprite->parent();
    holder.addChild(bar, sprite->z(), sprite->tag());
    // The bar was added as a further child; the swap gives it the sprite's place among its
    // siblings, and needs both to be children still.
    holder.swapChildren(*sprite, *bar);
    sprite->removeFromParent();
    return bar;
}

} // namespace NSGameHelper

#pragma once

#include "Engine/gfx/ProgressBar.h"
#include "Game/core/Ui.h"

#include <span>

/// Putting pictures on nodes. A null node or an empty name changes nothing; a missing picture is an error line
/// too. The setters say whether the sprite was changed.
namespace NSGameHelper {

/// Frames and whole pictures share one cache, so `name` may be either.
RefPtr<engine::Picture> createSpriteFrame(std::string_view name);
bool setSpriteFrame(Sprite* sprite, std::string_view name);

void setMenuItemImage4AllState(MenuItem* item, std::string_view name);
void setControlButtonTitleAllState(Button* button, std::string_view title);
/// 1 gold, 2 coin, 3 badge, 4 family contribution.
bool setMoneyIcon(Sprite* sprite, int kind);
/// A player's portrait: the partner that `head` names, or with a head of 0 the face of the arena title.
bool setRoleIcon(Sprite* sprite, bool male, u32 head, u32 title);

constexpr int getPartnerShapeByRank(int rank)
{
    return rank / 10;
}

/// Hides all but the first `shown` stars of a row and moves those to its middle.
void centerStars(std::span<const RefPtr<Sprite>> stars, std::size_t shown);
/// Puts an empty bar with the sprite's picture in the sprite's place. Null for a sprite without a parent.
RefPtr<engine::ProgressBar> makeProgressBar(Sprite* sprite);

} // namespace NSGameHelper

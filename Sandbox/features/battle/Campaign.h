#pragma once

#include "Sandbox/world/Player.h"

#include <map>
#include <set>
#include <vector>

namespace sandbox {

/// A player's campaign: `player.state<Campaign>()`. A stage's id is its chapter's times 100 plus its number, and a
/// chapter's begins with its difficulty.
struct Campaign {
    struct Stage {
        u8 stars = 0;
        u16 winsToday = 0;
    };

    /// The stages that have been fought, by id.
    std::map<u32, Stage> stages;
    /// The chapter and the star need of each box that has been opened.
    std::set<std::pair<u32, u8>> openedBoxes;

    u8 starsOf(u32 stageId) const;
    /// Makes that stage the next to clear in its difficulty: all before it have been won with so many stars.
    void advanceTo(u32 stageId, u8 stars = 3);
};

/// The ids of a chapter's stages, in their order.
std::vector<u32> stagesOfChapter(u32 chapterId);

} // namespace sandbox

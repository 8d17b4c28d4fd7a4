#pragma once

#include "Game/core/reward/QOR_RewardData.h"

#include <optional>

/// A battle's rewards, parted into the amounts that get a banner and the things that get an icon.
struct Spoils {
    enum class Reputation { AsIcon, AsBanner };

    Spoils(const RewardList& rewards, Reputation reputationShown);

    u32 coin = 0;
    u32 reputation = 0;
    std::optional<u32> experience;
    RewardList icons;
};

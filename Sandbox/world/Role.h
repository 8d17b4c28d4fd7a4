#pragma once

#include "Sandbox/net/Writer.h"

#include <string>

namespace sandbox {

/// Something that is spent and comes back by itself, one point at a time.
struct Meter {
    u16 value = 0;
    u16 maximum = 0;
    u32 secondsPerPoint = 0;
    /// When the next point comes; 0 while the meter is full.
    u32 nextPointTime = 0;
    u16 buyTimes = 0;
};

/// The role record. Player has the operations that change a value and tell the client.
struct Role {
    u32 id = 0;
    std::string name;
    bool male = true;
    std::string description;
    u32 familyId = 0;
    u16 level = 1;
    /// Counted from level 1, not from the start of the current level.
    u64 experience = 0;

    u32 coin = 0;
    u32 badge = 0;
    u32 gold = 0;
    u32 goldBonus = 0;
    u32 goldUsed = 0;
    u8 vipLevel = 0;
    u32 goldTotalPaid = 0;
    /// One bit for each gold package that has been bought before.
    u32 payExtraReward = 0;

    Meter energy{.value = 120, .maximum = 120, .secondsPerPoint = 360};
    Meter discovery{.value = 20, .maximum = 20, .secondsPerPoint = 1800};
    Meter arena{.value = 10, .maximum = 10, .secondsPerPoint = 3600};
    u16 coinBuyTimes = 0;

    u8 title = 0;
    u32 head = 0;
    bool arenaPushOpen = true;
    bool nightMute = false;
    u64 createTime = 0;
    u8 renameTimes = 0;
    u16 bestArenaRank = 0;
    u8 pub = 0;
    u16 keyNumber = 0;

    /// The partner template chosen at creation, 0 for a veteran. It is not in the record.
    u32 firstPartner = 0;

    /// What one coin exchange gives.
    u32 coinsPerExchange() const { return 5000 + 250 * u32{level}; }

    void write(Writer& out) const;
};

} // namespace sandbox

#pragma once

#include "Sandbox/world/Player.h"

namespace sandbox {

/// One friend as the server keeps it: one of the made-up rivals.
struct FriendEntry {
    u32 roleId = 0;
    /// 0 while online.
    u32 logoutTime = 0;
    /// 1 while the energy that the friend sent waits, 2 once drawn.
    u8 drawEnergy = 0;
    /// 1 while energy can be given, 2 once given.
    u8 givenEnergy = 1;
    bool challenged = false;
};

struct FriendRequest {
    u32 roleId = 0;
    u32 time = 0;
};

/// A player's friends, their requests and the energy between them.
struct Friends {
    explicit Friends(Player& player);

    std::vector<FriendEntry> friends;
    std::vector<FriendRequest> requests;
    std::vector<u32> asked;
    u8 drawsLeft = 5;
    u8 drawsAll = 10;
    u8 challengesLeft = 3;
    /// Where the next list of strangers starts among the rivals.
    std::size_t strangerTurn = 0;

    FriendEntry* find(u32 roleId);
    bool isFriend(u32 roleId) { return find(roleId) != nullptr; }
};

} // namespace sandbox

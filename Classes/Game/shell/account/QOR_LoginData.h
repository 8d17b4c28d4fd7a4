#pragma once

#include <string>

/// What a player signs in with at the game's own account server.
struct QOR_LoginData {
    std::string account;
    std::string password;
    bool passwordIsDigest = false;
};

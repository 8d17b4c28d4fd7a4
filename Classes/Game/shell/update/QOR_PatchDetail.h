#pragma once

#include <string>

/// One resource package that the update server offers.
struct QOR_PatchDetail {
    enum class Type : int { Mandatory = 0, Optional = 1 };

    std::string version;
    Type type = Type::Mandatory;
    /// As it is shown to the player.
    std::string size;
    std::string updateUrl;
};

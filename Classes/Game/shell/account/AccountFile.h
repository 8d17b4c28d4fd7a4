#pragma once

#include "Game/shell/account/QOR_LoginData.h"

#include <optional>
#include <string_view>

/// What the client remembers between runs: the last account and its last two servers.
struct AccountFile {
    QOR_LoginData login;
    /// 0 for none.
    int lastServer = 0;
    int previousServer = 0;

    /// Nothing when the file is missing or damaged.
    static std::optional<AccountFile> load();
    /// From the unscrambled text; nothing unless it is five whole lines.
    static std::optional<AccountFile> resolvUserData(std::string_view text);
    /// The password is written as its digest only.
    void save() const;
};

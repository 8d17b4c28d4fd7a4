#pragma once

#include "Sandbox/world/Player.h"

#include <string>
#include <string_view>

namespace sandbox {

/// Credits a package of shop/paylist.xml, as when a channel tells the game server of a payment.
/// False when there is no such package.
bool creditPackage(Player& player, u32 packageId);

/// What a store's server tells the account server's notify address of a payment.
struct PaymentNotice {
    u32 accountId = 0;
    u16 serverId = 0;
    u32 roleId = 0;
    u32 packageId = 0;
    std::string receipt;
    /// The proof that the account logged in: the access token that its login handed out.
    std::string accessToken;
};

/// Credits the package to the role that the notice names. False, with nothing credited, for a notice that names
/// no such role, carries a wrong token, or a receipt that is empty or used.
bool takePaymentNotice(World& world, const PaymentNotice& notice, std::string_view expectedToken);

} // namespace sandbox

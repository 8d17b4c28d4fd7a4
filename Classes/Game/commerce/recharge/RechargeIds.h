#pragma once

#include "Game/core/Types.h"

namespace recharge {

/// The result byte of `role::msg::BuyTimesReply`.
/// From here on no higher level raises the daily limits.
inline constexpr u8 kTopVipLevel = 15;

namespace text {
inline constexpr TextId Recharge = 10827;

inline constexpr TextId BuyEnergy = 10832;
inline constexpr TextId BuyDiscovery = 10828;
inline constexpr TextId BuyArena = 10833;
inline constexpr TextId EnergyOffer = 10618;
inline constexpr TextId DiscoveryOffer = 10614;
inline constexpr TextId ArenaOffer = 10621;

// The popup of restore items.
inline constexpr TextId RestoreEnergy = 10821;
inline constexpr TextId RestoreDiscovery = 10822;
inline constexpr TextId RestoreArena = 10823;
inline constexpr TextId RestoreEnergyHint = 10824;
inline constexpr TextId RestoreDiscoveryHint = 10825;
inline constexpr TextId RestoreArenaHint = 10863;

// What the client says before it asks the server.
inline constexpr TextId EnergyFull = 10615;
inline constexpr TextId NoEnergyOfferTitle = 10826;
inline constexpr TextId NoEnergyOffer = 10616;
inline constexpr TextId NoEnergyOfferAtTopVip = 10617;
inline constexpr TextId LimitTitle = 10830;
inline constexpr TextId DiscoveryLimit = 10831;
inline constexpr TextId ArenaLimit = 10840;

// The server's refusals.
inline constexpr TextId RefusedTitle = 10835;
inline constexpr TextId CoinRefusedTitle = 10864;
inline constexpr TextId NoGold = 10829;
inline constexpr TextId NotNow = 10626;
inline constexpr TextId EnergyRefused = 10836;
inline constexpr TextId DiscoveryRefused = 10837;
inline constexpr TextId ArenaRefused = 10838;
inline constexpr TextId CoinRefused = 10839;
inline constexpr TextId EnergyRefusedAtTopVip = 10622;
inline constexpr TextId DiscoveryRefusedAtTopVip = 10623;
inline constexpr TextId ArenaRefusedAtTopVip = 10624;
inline constexpr TextId CoinRefusedAtTopVip = 10625;
} // namespace text

} // namespace recharge

/*
 * Names the ids of the texts that the item detail pages show, grouped by use: tab titles, the
 * suit, enhancing, strengthening and exchanging. The values are keys into the game's text table,
 * so they have to agree with it.
 */
#pragma once

#include "Game/core/Types.h"

namespace item::text {

// QOR_ItemLayerExternalDetail puts one of these four above the open page; SuitPage serves both
// Suit and SuitOnly.
inline constexpr TextId SuitPage = 10071;
inline constexpr TextId EnhancePage = 10072;
inline constexpr TextId StrengthenPage = 10073;
inline constexpr TextId ExchangePage = 10074;

inline constexpr TextId SuitPieces = 10695;

// Rank and AskWornMaterial go through fillMsg, which is given a rank and the wearer's name. The
// refusals are paired with result codes in onEnhanceReply.
inline constexpr TextId Rank = 10235;
inline constexpr TextId HighestRank = 10239;
inline constexpr TextId NoMaterial = 10240;
inline constexpr TextId EnhanceTooDear = 10241;
inline constexpr TextId AskWornMaterial = 10242;
inline constexpr TextId ChooseMaterial = 10244;
inline constexpr TextId Materials = 10263;
inline constexpr TextId AskMaterialTitle = 10738;
inline constexpr TextId AskStrengthenedMaterial = 10739;
inline constexpr TextId AskEnhancedMaterial = 10740;
inline constexpr TextId EnhanceItemGone = 10741;
inline constexpr TextId MaterialGone = 10742;
inline constexpr TextId MaterialUnfit = 10743;
inline constexpr TextId RankLimit = 10744;
inline constexpr TextId EnhanceUnpaid = 10745;
inline constexpr TextId MaterialIsItem = 10746;
inline constexpr TextId EnhanceFailed = 10747;

inline constexpr TextId Level = 10256;
inline constexpr TextId AtRoleLevel = 10257;
inline constexpr TextId StrengthenItemGone = 10755;
inline constexpr TextId LevelLimit = 10756;
inline constexpr TextId NotEquipment = 10757;
inline constexpr TextId StrengthenFailed = 10758;

inline constexpr TextId NothingToWear = 10150;
inline constexpr TextId CannotWear = 10151;
inline constexpr TextId WearerNotInTeam = 10152;
inline constexpr TextId InUse = 10153;
inline constexpr TextId WrongPosition = 10154;
inline constexpr TextId ExchangeFailed = 10155;

} // namespace item::text

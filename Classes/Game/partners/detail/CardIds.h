/*
 * Names text ids as inline constants, so source files that include them share one definition.
 */
#pragma once

#include "Game/core/Types.h"

namespace partnerdetail::text {

inline constexpr TextId FromRank2 = 10018;
inline constexpr TextId FromRank5 = 10019;
inline constexpr TextId FromRank10 = 10020;
inline constexpr TextId FromRank15 = 10021;
inline constexpr TextId FromRank20 = 10022;
// The numbers jump here from 10022 to 10879, so an id cannot be calculated from the rank step.
inline constexpr TextId FromRank25 = 10879;
inline constexpr TextId FromRank30 = 10880;
inline constexpr TextId FromRank35 = 10881;
inline constexpr TextId FromRank40 = 10882;
inline constexpr TextId BondWithPartner = 10636;
inline constexpr TextId BondWithItem = 10637;
inline constexpr TextId FirstForm = 10874;
inline constexpr TextId SecondForm = 10875;
inline constexpr TextId NumberedForm = 10876;

} // namespace partnerdetail::text

/*
 * Names the text ids that the formation windows show, as compile-time constants with no logic of
 * their own. Apart from Cancel and Confirm, the names and numbers are the same as those under
 * formation::text in FormationIds.h, so a number changed in one place has to be changed in the
 * other.
 */
#pragma once

#include "Game/core/Types.h"

namespace formation::text {

inline constexpr TextId ChoosePartner = 10052;
inline constexpr TextId NoPositionChosen = 10053;
inline constexpr TextId ChooseEquipment = 10249;
inline constexpr TextId DragHint = 10350;
inline constexpr TextId NextPositionAt = 10351;
inline constexpr TextId NobodyToMove = 10352;
inline constexpr TextId PositionClosed = 10353;
inline constexpr TextId Level = 10514;
inline constexpr TextId OpensAt = 10528;
inline constexpr TextId EquipNoPartner = 10530;
inline constexpr TextId EquipNotInTeam = 10531;
inline constexpr TextId EquipNothingBetter = 10532;
inline constexpr TextId NoSuchPartner = 10533;
inline constexpr TextId AlreadyInTeam = 10535;
// These two button captions are listed here but not in FormationIds.h.
inline constexpr TextId Cancel = 10736;
inline constexpr TextId Confirm = 11047;

// The six bonuses are separate ids because each bonus is a line of its own, which can be left
// blank when its value is 0.
inline constexpr TextId AttackBonus = 11096;
inline constexpr TextId HpBonus = 11097;
inline constexpr TextId CriticBonus = 11098;
inline constexpr TextId DoomBonus = 11099;
inline constexpr TextId CriticRedBonus = 11100;
inline constexpr TextId MissBonus = 11101;
inline constexpr TextId ChainNeeds = 11102;
inline constexpr TextId ChainComplete = 11103;
inline constexpr TextId ChainNeedsAllPieces = 11104;
inline constexpr TextId NoChainYet = 11105;
inline constexpr TextId ChainStepReached = 11106;

inline constexpr TextId PowerGained = 11124;
inline constexpr TextId Reinforced = 11125;
inline constexpr TextId ReinforceTooPoor = 11126;
inline constexpr TextId ReinforceAtLimit = 11127;
inline constexpr TextId ReinforceNothingWorn = 11128;
inline constexpr TextId ReinforceNotInTeam = 11129;
inline constexpr TextId ReinforceFailed = 11130;
inline constexpr TextId ReinforceTitle = 11133;
inline constexpr TextId ReinforceQuestion = 11134;
inline constexpr TextId ReinforceTimedOut = 11511;

} // namespace formation::text

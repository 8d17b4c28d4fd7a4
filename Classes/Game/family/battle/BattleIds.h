/*
 * Gathers the message ids, effect layouts, rule key and tick length that the guild battle windows
 * share.
 */
#pragma once

#include "Game/family/guild/GuildIds.h"

namespace familybattle {

namespace text {
inline constexpr TextId SignUpOpen = 12100;
inline constexpr TextId Matching = 12101;
inline constexpr TextId FamilyTooLow = 12102;
inline constexpr TextId SignUpCloses = 12107;
inline constexpr TextId BattleBegins = 12108;
// Filled with two numbers, the attacks left and their maximum; InspectionsLeft works the same way.
inline constexpr TextId AttacksLeft = 12109;
inline constexpr TextId InspectionsLeft = 12110;
// Filled with one number, which is 0 for a player in neither list.
inline constexpr TextId AttackedTimes = 12111;
inline constexpr TextId Strength = 12112;
// The answer to an attack or inspection while no site is selected.
inline constexpr TextId ChooseFirst = 12113;
inline constexpr TextId TooWeak = 12114;
inline constexpr TextId NextSignUp = 12115;
inline constexpr TextId NotInBattle = 12116;
// Stands in for the name of a rival who is not unveiled yet.
inline constexpr TextId Unknown = 12117;
inline constexpr TextId NoInspections = 12125;
inline constexpr TextId MayNotInspect = 12126;
inline constexpr TextId KnownAlready = 12127;
inline constexpr TextId NoAttacks = 12128;
inline constexpr TextId AllInOpens = 12129;
inline constexpr TextId BattleEnds = 12130;
inline constexpr TextId NoAction = 12131;
inline constexpr TextId HeldOff = 12135;
inline constexpr TextId FellTo = 12136;
inline constexpr TextId Beat = 12137;
inline constexpr TextId LostTo = 12138;
inline constexpr TextId ReplayGone = 12139;
inline constexpr TextId AttackUnderWay = 12145;
// The fallback for a refusal code that has no text of its own.
inline constexpr TextId Other = 12166;
} // namespace text

/// The effects of the map and its cannons.
namespace effect {
inline constexpr const char* Inspect = "res/QV_UI_Cannon_zhencha.ccbi";
inline constexpr const char* Boom = "res/QV_UI_Cannon_Boom.ccbi";
// Played as soon as the attack is sent, before its reply.
inline constexpr const char* Hit = "res/QV_UI_Cannon_Hit.ccbi";
} // namespace effect

/// The rules' key in the function table.
inline constexpr const char* kRuleKey = "familyBattle";
/// How often the battle windows look at the clock.
inline constexpr float kTickSeconds = 0.1f;

} // namespace familybattle

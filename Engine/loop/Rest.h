#pragma once

/// Endless decoration comes to rest while nobody is there, so that a screen left alone costs next to nothing.
namespace engine::rest {

/// For how long there has been no input. The real frame loop keeps it up to date; on a stepped clock it stays 0.
void setIdleSeconds(float seconds);
/// Whether the player has been away for long enough.
bool isAway();
/// Whether a decoration that has been moving for so long should rest. A new one has its turn even so.
bool isDue(float ageSeconds);
/// Whether what moves slowly shows its next step in this frame. Every frame does while somebody is there; a second
/// after the last input, fifteen a second do, the same for all, so that the frames between them draw nothing.
bool isSlowStepDue();
/// How long it is until what moves slowly shows its next step; 0 while somebody is there.
float secondsToNextSlowStep();

/// Asks for the next frame without delay, even while the loop dozes. For work that goes on frame by frame unseen.
void hurry();
/// Whether `hurry` was called since this was last asked.
bool takeHurry();
/// Asks for a frame within so many seconds at the latest, even while the loop sleeps: for a timer that asks for no
/// frames of its own but has a moment to keep.
void hurryWithin(float seconds);
/// The least of what `hurryWithin` asked since this was last asked; infinity when nothing was.
float takeHurryWithin();

} // namespace engine::rest

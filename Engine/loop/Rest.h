#pragma once

/// While nobody is there, what moves slowly takes fewer steps, and a screen that shows nothing new lets the loop sleep.
namespace engine::rest {

/// For how long there has been no input. The real frame loop keeps it up to date; on a stepped clock it stays 0.
void setIdleSeconds(float seconds);
/// Whether the player has been away for long enough for the loop to sleep while nothing changes on screen.
bool isAway();
/// Whether what moves slowly keeps the slow pace: a second after the last input.
bool isSlowPace();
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

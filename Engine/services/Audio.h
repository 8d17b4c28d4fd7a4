#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// One piece of music and any number of effects. Main thread only.
///
/// Names are looked up on the search paths, and the format is told from the content. A missing file is an error
/// line. Without an open device everything else behaves the same, silently.
namespace engine::audio {

/// Opens the sound device. False when there is none.
bool open();
/// Stops everything and closes the device.
void close();

/// Replaces the music that is playing.
void playMusic(std::string_view name, bool loop);
void stopMusic();
void pauseMusic();
void resumeMusic();
/// The name of the music last started; empty once it is stopped.
const std::string& currentMusic();

using EffectId = std::uint32_t;
inline constexpr EffectId kNoEffect = 0;

/// `kNoEffect` when the file is missing or damaged.
EffectId playEffect(std::string_view name, bool loop = false);
/// Does nothing for an effect that has ended.
void stopEffect(EffectId effect);
void stopAllEffects();

} // namespace engine::audio

#pragma once

#include <string>
#include <vector>

namespace packer {

enum class Wave { Sine, Triangle, Square, Pluck, Bell, Noise };

/// One wave playing a row of notes. Times are in seconds.
struct Voice {
    Wave wave = Wave::Sine;
    /// The frequencies that start at each step: none for a rest, several for a chord. Noise is cut off at them.
    std::vector<std::vector<float>> steps;
    float start = 0;
    float step = 0;
    float attack = 0;
    float decay = 0; ///< From the end of the attack to silence.
    float slide = 0; ///< Semitones that a note moves by while it sounds.
    float volume = 0;

    float stepsEnd() const { return start + step * float(steps.size()); }
};

struct Sound {
    std::vector<Voice> voices;
    /// A loop ends with its last step, and what still rings then is heard at its start, so that it has no seam.
    bool loops = false;

    float duration() const;
};

/// The sound as a mono 16-bit WAV file.
std::string synthesise(const Sound& sound);

} // namespace packer

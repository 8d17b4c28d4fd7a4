/*
 * Computes a sound as float samples and packs them into a WAV file. synthesise sizes one mix from
 * the sound's duration, and play adds each voice to it, step by step. A step is first built at
 * full level as a note of its own, by addTone or addNoise once for each frequency of the chord,
 * and then shaped by the envelope and volume as it enters the mix. Levels may pass 1 on the way,
 * since only toWav bends them into range.
 */
#include "Tools/packer/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <span>

namespace packer {
namespace {

constexpr int kSampleRate = 22050;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

struct Partial {
    // The frequency as a multiple of the note's own.
    float ratio;
    float level;
    float damping; ///< How much faster than the note it dies away.
};

/// A few partials stand in for each wave, which keeps even the square soft.
std::span<const Partial> partialsOf(Wave wave)
{
    static constexpr Partial kSine[] = {{1, 1, 0}};
    static constexpr Partial kTriangle[] = {{1, 0.87F, 0}, {3, -0.1F, 0}, {5, 0.03F, 0}};
    static constexpr Partial kSquare[] = {{1, 0.7F, 0}, {3, 0.23F, 1}, {5, 0.12F, 2}, {7, 0.06F, 3}};
    static constexpr Partial kPluck[] = {{1, 0.7F, 0}, {2, 0.3F, 3}, {3, 0.15F, 6}, {4, 0.07F, 10}};
    static constexpr Partial kBell[] = {{1, 0.75F, 0}, {2, 0.12F, 2}, {2.76F, 0.12F, 5}, {5.4F, 0.05F, 12}};
    switch (wave) {
    case Wave::Triangle: return kTriangle;
    case Wave::Square: return kSquare;
    case Wave::Pluck: return kPluck;
    case Wave::Bell: return kBell;
    default: return kSine;
    }
}

// Rounds to the nearest sample: 0.1 seconds are 2205.
std::size_t toSamples(float seconds)
{
    return std::size_t(std::lround(seconds * kSampleRate));
}

/// The factor by which each of `count` samples multiplies a value so that it ends at e to the power of `exponent`.
double stepFactor(double exponent, std::size_t count)
{
    return std::exp(exponent / double(count));
}

// A slide of 12 semitones doubles the frequency over the note, and -12 halves it.
double glideOf(const Voice& voice, std::size_t count)
{
    return stepFactor(voice.slide / 12 * std::numbers::ln2, count);
}

void addTone(std::vector<float>& note, const Voice& voice, float frequency)
{
    const double glide = glideOf(voice, note.size());
    for (const Partial& partial : partialsOf(voice.wave)) {
        const double fade = stepFactor(-partial.damping, note.size());
        double turnsPerSample = frequency * partial.ratio / kSampleRate;
        double level = partial.level;
        double phase = 0;
        for (float& sample : note) {
            // The limit is half the sample rate, 11025 Hz. The frequency keeps gliding while a
            // partial is silent, so a falling slide can bring it back.
            if (turnsPerSample < 0.5) { // Anything higher would fold back as a false note.
                sample += float(level) * std::sin(kTurn * float(phase));
                // The phase counts turns and drops a whole one once it reaches 1, which keeps it
                // small and exact enough for a float.
                phase += turnsPerSample - (phase >= 1 ? 1 : 0);
            }
            turnsPerSample *= glide;
            level *= fade;
        }
    }
}

// Sends random samples through two low-pass filters in a row, with a cut-off that glides as a tone
// does.
void addNoise(std::vector<float>& note, const Voice& voice, float cutOff)
{
    const double glide = glideOf(voice, note.size());
    // Starts from the default seed each time, so the same recipe gives the same noise.
    std::minstd_rand random;
    double angle = kTurn * cutOff / kSampleRate;
    float once = 0;
    float twice = 0;
    for (float& sample : note) {
        // Stays below 1 however far the cut-off slides up. At 440 Hz the angle is about 0.125 and
        // the share 0.11.
        const auto share = float(angle / (1 + angle));
        once += share * (float(random()) / float(std::minstd_rand::max()) * 2 - 1 - once);
        twice += share * (once - twice);
        sample += 1.5F * twice / std::sqrt(share); // Makes up for the energy that the filter takes.
        angle *= glide;
    }
}

// Rises in a straight line, then falls as a cube: halfway through the decay, an eighth of the
// level is left.
float envelope(const Voice& voice, float time)
{
    if (time < voice.attack)
        return time / voice.attack;
    const float left = std::max(0.F, 1 - (time - voice.attack) / voice.decay);
    return left * left * left;
}

void play(const Voice& voice, std::vector<float>& mix, bool loops)
{
    for (std::size_t step = 0; step < voice.steps.size(); ++step) {
        const std::vector<float>& chord = voice.steps[step];
        // A rest adds nothing, and its chord size of 0 must not reach the division below.
        if (chord.empty())
            continue;
        // The length does not depend on the step, so a note can ring on under those after it.
        std::vector<float> note(toSamples(voice.attack + voice.decay));
        for (const float frequency : chord)
            (voice.wave == Wave::Noise ? addNoise : addTone)(note, voice, frequency);

        // Four notes each play at half the volume, so that chords do not tower over single notes.
        const float gain = voice.volume / std::sqrt(float(chord.size()));
        const std::size_t start = toSamples(voice.start + voice.step * float(step));
        // In a loop the index wraps and the tail lands at the start; otherwise it is cut at the
        // end of the mix. The remainder needs a mix that is not empty.
        for (std::size_t index = 0; index < note.size() && (loops || start + index < mix.size()); ++index)
            mix[(start + index) % mix.size()] += note[index] * gain * envelope(voice, float(index) / kSampleRate);
    }
}

void appendLittleEndian(std::string& bytes, std::uint32_t value, int width)
{
    for (int index = 0; index < width; ++index)
        bytes += char(value >> 8 * index);
}

std::string toWav(const std::vector<float>& mix)
{
    constexpr int kSampleWidth = 2;
    const auto dataSize = std::uint32_t(mix.size() * kSampleWidth);
    std::string wav = "RIFF";
    // The size leaves out the first 8 bytes: 36 more of header, then the samples. One second has
    // 44100 bytes of samples and gives 44136.
    appendLittleEndian(wav, 36 + dataSize, 4);
    wav += "WAVEfmt ";
    appendLittleEndian(wav, 16, 4); // The size of the format.
    appendLittleEndian(wav, 1, 2);  // Plain samples.
    appendLittleEndian(wav, 1, 2);  // One channel.
    appendLittleEndian(wav, kSampleRate, 4);
    appendLittleEndian(wav, kSampleRate * kSampleWidth, 4);
    appendLittleEndian(wav, kSampleWidth, 2);
    appendLittleEndian(wav, 8 * kSampleWidth, 2);
    wav += "data";
    appendLittleEndian(wav, dataSize, 4);
    // A sample of 1 becomes 24955, and none passes 32767. Negative ones wrap to unsigned, and
    // their low two bytes are the 16-bit value.
    for (const float sample : mix) // The curve rounds off what would clip.
        appendLittleEndian(wav, std::uint32_t(std::lround(std::tanh(sample) * INT16_MAX)), kSampleWidth);
    return wav;
}

} // namespace

float Sound::duration() const
{
    float end = 0;
    for (const Voice& voice : voices)
        end = std::max(end, voice.stepsEnd() + (loops ? 0 : voice.attack + voice.decay - voice.step));
    return end;
}

std::string synthesise(const Sound& sound)
{
    // At least one sample, as play takes remainders by the size.
    std::vector<float> mix(std::max<std::size_t>(1, toSamples(sound.duration())));
    for (const Voice& voice : sound.voices)
        play(voice, mix, sound.loops);
    return toWav(mix);
}

} // namespace packer

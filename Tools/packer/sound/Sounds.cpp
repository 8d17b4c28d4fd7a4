#include "Tools/packer/sound/Sounds.h"

#include "Tools/packer/core/Job.h"
#include "Tools/packer/core/Parse.h"
#include "Tools/packer/recipes/Arguments.h"
#include "Tools/packer/sound/Synthesiser.h"

#include <cmath>

namespace packer {
namespace {

constexpr float kLongestSound = 60;

Wave readWave(Arguments& arguments)
{
    static constexpr std::pair<std::string_view, Wave> kWaves[] = {
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square},
        {"pluck", Wave::Pluck}, {"bell", Wave::Bell},         {"noise", Wave::Noise},
    };
    const std::string_view word = arguments.value("a wave");
    for (const auto& [name, wave] : kWaves) {
        if (name == word)
            return wave;
    }
    arguments.reporter().error("'{}' is not a wave", word);
    return Wave::Sine;
}

// The position of a letter in kScale is its distance from C in semitones, with spaces for the
// black keys. Bb3 gives -12 + 11 - 9 - 1 = -11 semitones from A4, about 233 Hz.
float readFrequency(std::string_view note, Reporter& reporter)
{
    constexpr std::string_view kScale = "C D EF G A B";
    const std::size_t degree = note.empty() ? kScale.npos : kScale.find(note.front());
    const std::string_view accidental = note.size() == 3 ? note.substr(1, 1) : "";
    const int shift = int(accidental == "#") - int(accidental == "b");
    // An empty note fails the first test, so back() is not reached. A wrong middle character
    // leaves shift at 0, and the length of 3 then fails.
    if (degree == kScale.npos || note.size() != (shift == 0 ? 2U : 3U) || note.back() < '0' || note.back() > '8') {
        reporter.error("'{}' is not a note such as C4, F#5 or Bb3", note);
        return 0;
    }
    const int semitonesFromA4 = (note.back() - '4') * 12 + int(degree) - int(kScale.find('A')) + shift;
    return 440 * std::exp2(float(semitonesFromA4) / 12);
}

Voice readVoice(Words words, Reporter& reporter)
{
    Arguments arguments(words, reporter);
    // Braced initialisers run in order, so the wave is taken before the options, and the notes are
    // left for the loop below.
    Voice voice{.wave = readWave(arguments),
                .start = arguments.number("at", 0, 0, kLongestSound),
                .step = arguments.number("step", 0.1F, 0.01F, 10),
                .attack = arguments.number("attack", 0.005F, 0.001F, 10),
                .decay = arguments.number("decay", 0.3F, 0.01F, 10),
                .slide = arguments.number("slide", 0, -48, 48),
                .volume = arguments.number("volume", 0.3F, 0, 1)};
    std::vector<std::vector<float>> phrase;
    while (const std::optional<std::string_view> word = arguments.optionalValue()) {
        std::vector<float>& chord = phrase.emplace_back();
        // The chord just added stays empty, which marks a rest that still takes up its step.
        if (*word == "-")
            continue;
        for (const std::string_view note : split(*word, "+"))
            chord.push_back(readFrequency(note, reporter));
    }
    if (phrase.empty())
        reporter.error("expected notes after the wave");
    // Three steps with "repeat" 2 become six.
    for (int left = int(arguments.number("repeat", 1, 1, 64)); left > 0; --left)
        voice.steps.insert(voice.steps.end(), phrase.begin(), phrase.end());
    arguments.finish();
    return voice;
}

void declareSound(const Statement& statement, Job& job)
{
    Reporter reporter(job.diagnostics, statement.origin);
    // A statement has at least one word, so there is a name to skip.
    const Words recipe = Words(statement.words).subspan(1);
    Sound sound{.loops = !recipe.empty() && recipe.front().is("loop")};
    for (const Words voice : splitLayers(recipe.subspan(sound.loops ? 1 : 0)))
        sound.voices.push_back(readVoice(voice, reporter));
    if (sound.duration() > kLongestSound)
        reporter.error("a sound lasts {} seconds at most", kLongestSound);

    // Covers the words after the name, so a changed option or note changes the fingerprint.
    Fingerprint fingerprint;
    for (const Word& word : recipe)
        fingerprint.add(word.text);
    // The function owns the sound, because the local one ends with this call.
    job.outputs.add(statement.words.front().text, statement.origin, fingerprint,
                    [sound = std::move(sound)](Reporter&) { return synthesise(sound); });
}

} // namespace

void packSounds(Job& job)
{
    for (const SourceFile* file : job.sources.under("sound", ".sound")) {
        for (const Statement& statement : readStatements(*file, job.diagnostics))
            declareSound(statement, job);
    }
}

} // namespace packer

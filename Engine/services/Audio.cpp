#include "Engine/services/Audio.h"

#include "Engine/base/Immortal.h"
#include "Engine/base/LateLibrary.h"
#include "Engine/base/Log.h"
#include "Engine/services/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

namespace engine::audio {

namespace {

/// The rate of all the game's sounds: music mixed at another would be resampled all the time it plays.
constexpr int kSampleRate = 22050;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;
constexpr int kAnyChannel = -1;
constexpr int kForEver = -1;

/// The mixer brings a score of codecs' libraries with it, so it is loaded when the device opens, not at the start.
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

struct Calls {
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_LoadMUS_RW) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;
    decltype(&Mix_LoadWAV) loadEffect;
    decltype(&Mix_FreeChunk) freeEffect;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
};

/// Null when the library or one of its calls is missing; it stays loaded.
const Calls* loadMixer()
{
    static const std::optional<Calls> loaded = []() -> std::optional<Calls> {
        LateLibrary library(kMixerLibrary);
        Calls calls{};
        library.find(calls.openAudio, "Mix_OpenAudio");
        library.find(calls.allocateChannels, "Mix_AllocateChannels");
        library.find(calls.closeAudio, "Mix_CloseAudio");
        library.find(calls.quit, "Mix_Quit");
        library.find(calls.loadMusic, "Mix_LoadMUS_RW");
        library.find(calls.freeMusic, "Mix_FreeMusic");
        library.find(calls.playMusic, "Mix_PlayMusic");
        library.find(calls.pauseMusic, "Mix_PauseMusic");
        library.find(calls.resumeMusic, "Mix_ResumeMusic");
        library.find(calls.loadEffect, "Mix_LoadWAV");
        library.find(calls.freeEffect, "Mix_FreeChunk");
        library.find(calls.playChannel, "Mix_PlayChannel");
        library.find(calls.haltChannel, "Mix_HaltChannel");
        return library.hasAll() ? std::optional(calls) : std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

/// Only once the device is open.
const Calls& mix()
{
    return *loadMixer();
}

struct Free {
    void operator()(Mix_Music* music) const { mix().freeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { mix().freeEffect(chunk); }
};

struct Mixer {
    bool hasDevice = false;
    std::string musicName;
    bool musicLoops = false;
    std::unique_ptr<Mix_Music, Free> music;
    /// By full path, so that a downloaded file takes over from the packaged one.
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;
    std::array<EffectId, kEffectChannels> channels{};
    EffectId lastEffect = kNoEffect;
};

Mixer& mixer()
{
    static Immortal<Mixer> instance;
    return *instance;
}

std::optional<std::string> locate(std::string_view name)
{
    auto path = files::find(name);
    if (!path)
        log::error("Missing sound \"{}\"", name);
    return path;
}

void reportUnplayable(const std::string& path)
{
    log::error("Cannot play {}: {}", path, SDL_GetError());
}

bool startMusic(const std::string& path, bool loop)
{
    // Given a path, the mixer would go by its extension; given a stream, it looks at the content.
    mixer().music.reset(mix().loadMusic(SDL_RWFromFile(path.c_str(), "rb"), SDL_TRUE));
    if (mixer().music && mix().playMusic(mixer().music.get(), loop ? kForEver : 1) == 0)
        return true;
    reportUnplayable(path);
    return false;
}

Mix_Chunk* loadEffect(const std::string& path)
{
    auto& chunk = mixer().effects[path];
    if (!chunk)
        chunk.reset(mix().loadEffect(path.c_str()));
    if (!chunk)
        reportUnplayable(path);
    return chunk.get();
}

} // namespace

bool open()
{
    if (mixer().hasDevice)
        return true;
    const Calls* calls = loadMixer();
    if (!calls) {
        log::info("No sound: {} is missing", kMixerLibrary);
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info("No sound: {}", SDL_GetError());
        return false;
    }
    if (calls->openAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        log::info("No sound: {}", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    calls->allocateChannels(kEffectChannels);
    mixer().hasDevice = true;
    // Music asked for before the device opened starts now.
    if (const std::string& name = mixer().musicName; !name.empty()) {
        if (const auto path = locate(name))
            startMusic(*path, mixer().musicLoops);
    }
    return true;
}

void close()
{
    const bool hadDevice = mixer().hasDevice;
    mixer() = {};
    if (!hadDevice)
        return;
    mix().closeAudio();
    mix().quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void playMusic(std::string_view name, bool loop)
{
    std::string started(name); // `name` may be the current music's, which stopping clears.
    stopMusic();
    const auto path = locate(started);
    if (path && (!mixer().hasDevice || startMusic(*path, loop))) {
        mixer().musicName = std::move(started);
        mixer().musicLoops = loop;
    }
}

void stopMusic()
{
    mixer().music.reset();
    mixer().musicName.clear();
}

void pauseMusic()
{
    if (mixer().music)
        mix().pauseMusic();
}

void resumeMusic()
{
    if (mixer().music)
        mix().resumeMusic();
}

const std::string& currentMusic()
{
    return mixer().musicName;
}

EffectId playEffect(std::string_view name, bool loop)
{
    const auto path = locate(name);
    if (!path)
        return kNoEffect;
    const EffectId effect = ++mixer().lastEffect;
    if (!mixer().hasDevice)
        return effect;

    Mix_Chunk* const chunk = loadEffect(*path);
    if (!chunk)
        return kNoEffect;
    // With every channel busy, one more effect would not be heard anyway.
    if (const int channel = mix().playChannel(kAnyChannel, chunk, loop ? kForEver : 0); channel >= 0)
        mixer().channels.at(channel) = effect;
    return effect;
}

void stopAllEffects()
{
    for (const EffectId effect : mixer().channels)
        stopEffect(effect);
}

void stopEffect(EffectId effect)
{
    const auto& channels = mixer().channels;
    const auto found = std::ranges::find(channels, effect);
    if (effect != kNoEffect && found != channels.end())
        mix().haltChannel(int(found - channels.begin()));
}

} // namespace engine::audio

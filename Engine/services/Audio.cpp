#include "Engine/services/Audio.h"

#include "Engine/base/Immortal.h"
#include "Engine/base/Log.h"
#include "Engine/services/Files.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>

namespace engine::audio {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 16;
constexpr int kAnyChannel = -1;
constexpr int kForEver = -1;

struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

struct Mixer {
    bool hasDevice = false;
    std::string musicName;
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
    log::error("Cannot play {}: {}", path, Mix_GetError());
}

bool startMusic(const std::string& path, bool loop)
{
    // Given a path, the mixer would go by its extension; given a stream, it looks at the content.
    mixer().music.reset(Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), SDL_TRUE));
    if (mixer().music && Mix_PlayMusic(mixer().music.get(), loop ? kForEver : 1) == 0)
        return true;
    reportUnplayable(path);
    return false;
}

Mix_Chunk* loadEffect(const std::string& path)
{
    auto& chunk = mixer().effects[path];
    if (!chunk)
        chunk.reset(Mix_LoadWAV(path.c_str()));
    if (!chunk)
        reportUnplayable(path);
    return chunk.get();
}

} // namespace

bool open()
{
    if (mixer().hasDevice)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::info("No sound: {}", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        log::info("No sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kEffectChannels);
    mixer().hasDevice = true;
    return true;
}

void close()
{
    const bool hadDevice = mixer().hasDevice;
    mixer() = {};
    if (!hadDevice)
        return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void playMusic(std::string_view name, bool loop)
{
    std::string started(name); // `name` may be the current music's, which stopping clears.
    stopMusic();
    const auto path = locate(started);
    if (path && (!mixer().hasDevice || startMusic(*path, loop)))
        mixer().musicName = std::move(started);
}

void stopMusic()
{
    mixer().music.reset();
    mixer().musicName.clear();
}

void pauseMusic()
{
    if (mixer().music)
        Mix_PauseMusic();
}

void resumeMusic()
{
    if (mixer().music)
        Mix_ResumeMusic();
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
    if (const int channel = Mix_PlayChannel(kAnyChannel, chunk, loop ? kForEver : 0); channel >= 0)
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
        Mix_HaltChannel(int(found - channels.begin()));
}

} // namespace engine::audio

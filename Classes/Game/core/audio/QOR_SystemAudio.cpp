/*
 * Turns type numbers into file paths and hands those to the engine's audio service, provided that
 * the matching switch is on. The paths come from one table, filled by load, while the switches
 * come from the stored settings in the constructor. Until load has run, every type gives an empty
 * path. Changing a switch writes it to the settings at once and then updates the copy in memory
 * that the play methods check.
 */
#include "Game/core/audio/QOR_SystemAudio.h"

#include "Engine/services/Audio.h"
#include "Engine/services/Settings.h"
#include "Game/core/config/QOR_XmlFile.h"

namespace {

namespace settings = engine::settings;

constexpr std::string_view kFirstRunKey = "FirstSetting";
constexpr std::string_view kSoundKey = "sound";
constexpr std::string_view kMusicKey = "music";

void saveSwitch(std::string_view key, bool on)
{
    settings::setBool(key, on);
    settings::flush();
}

} // namespace

QOR_SystemAudio::QOR_SystemAudio()
{
    // A missing key reads as "YES", so the first run stores both switches as on. The "NO" stored
    // here keeps later runs from overwriting the player's choice.
    if (settings::getString(kFirstRunKey, "YES") == "YES") {
        settings::setString(kFirstRunKey, "NO");
        settings::setBool(kSoundKey, true);
        settings::setBool(kMusicKey, true);
    }
    m_soundOn = settings::getBool(kSoundKey, true);
    m_musicOn = settings::getBool(kMusicKey, true);
}

bool QOR_SystemAudio::load()
{
    const QOR_XmlFile table = QOR_XmlFile::create("config/description/BGM.xml");
    // The old rows must go first, because addFiles never replaces a type that is already there.
    destroy();
    addFiles(table, "background|music");
    addFiles(table, "background|sound");
    return true;
}

void QOR_SystemAudio::addFiles(const QOR_XmlFile& table, std::string_view path)
{
    // When a type occurs twice the first row wins, and load reads the music rows before the sound
    // rows.
    for (const QOR_XmlNode& row : table.select(path))
        m_files.try_emplace(row.get<int>("type"), row.get<std::string>("filepath"));
}

void QOR_SystemAudio::destroy()
{
    m_files.clear();
}

std::string QOR_SystemAudio::getAudioFile(int type) const
{
    const auto found = m_files.find(type);
    return found != m_files.end() ? found->second : std::string();
}

u32 QOR_SystemAudio::playSound(int type, bool loop)
{
    if (!m_soundOn)
        return engine::audio::kNoEffect;
    // Only effects started here are remembered for stopLastSound; a direct call of playSoundEx
    // leaves m_lastSound as it was.
    m_lastSound = playSoundEx(getAudioFile(type), loop);
    return m_lastSound;
}

u32 QOR_SystemAudio::playSoundEx(std::string_view path, bool loop) const
{
    return m_soundOn ? engine::audio::playEffect(path, loop) : engine::audio::kNoEffect;
}

void QOR_SystemAudio::stopSound(u32 id) const
{
    engine::audio::stopEffect(id);
}

void QOR_SystemAudio::stopLastSound() const
{
    stopSound(m_lastSound);
}

void QOR_SystemAudio::playMusic(int type, bool loop)
{
    if (!m_musicOn || type == m_currentMusic)
        return;
    m_currentMusic = type;
    playMusicEx(getAudioFile(type), loop);
}

void QOR_SystemAudio::playMusicEx(std::string_view path, bool loop) const
{
    if (!m_musicOn)
        return;
    stopMusic();
    engine::audio::playMusic(path, loop);
}

void QOR_SystemAudio::stopMusic() const
{
    engine::audio::stopMusic();
}

void QOR_SystemAudio::enableSound(bool on)
{
    saveSwitch(kSoundKey, on);
    m_soundOn = on;
}

void QOR_SystemAudio::enableMusic(bool on)
{
    saveSwitch(kMusicKey, on);
    m_musicOn = on;
    // Forgetting the type lets playMusic start Home even if Home was the last type played.
    // m_musicOn has to be set before that call, or it would return at once.
    m_currentMusic = kNoMusic;
    if (on)
        playMusic(music::Home);
    else
        stopMusic();
}

void QOR_SystemAudio::onEnterBackground() const
{
    engine::audio::pauseMusic();
}

void QOR_SystemAudio::onEnterForeground() const
{
    engine::audio::resumeMusic();
}

void playClickSound()
{
    instance<QOR_SystemAudio>().playSound(sound::Click);
}

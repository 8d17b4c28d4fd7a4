#pragma once

#include "Game/core/Types.h"
#include "Game/core/audio/Sounds.h"
#include "Game/core/config/QOR_NativeData.h"

#include <map>

class QOR_XmlFile;

/// Plays music and sound effects by type number, and keeps the player's two switches between runs.
class QOR_SystemAudio : public QOR_NativeData {
public:
    /// Reads the switches; the table waits for `load`.
    QOR_SystemAudio();

    bool load() override;
    void destroy() override;

    /// Empty for an unknown type.
    std::string getAudioFile(int type) const;

    /// The effect's id; 0 when sound is off.
    u32 playSound(int type, bool loop = false);
    u32 playSoundEx(std::string_view path, bool loop = false) const;
    void stopSound(u32 id) const;
    void stopLastSound() const;

    /// Leaves the music alone when it is of this type already.
    void playMusic(int type, bool loop = true);
    void playMusicEx(std::string_view path, bool loop = true) const;
    void stopMusic() const;

    bool isSoundOn() const { return m_soundOn; }
    bool isMusicOn() const { return m_musicOn; }
    void enableSound(bool on);
    void enableMusic(bool on);

    void onEnterBackground() const;
    void onEnterForeground() const;

private:
    static constexpr int kNoMusic = -1;

    void addFiles(const QOR_XmlFile& table, std::string_view path);

    bool m_soundOn = true;
    bool m_musicOn = true;
    int m_currentMusic = kNoMusic;
    std::map<int, std::string> m_files;
    u32 m_lastSound = 0;
};

void playClickSound();

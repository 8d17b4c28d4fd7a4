/*
 * Checks that the sound and music switches are stored and that music requests start, keep or
 * silence a track. The fixture writes the sound table and the sound files and opens a settings
 * store, which it closes at the end.
 */
#include "Engine/services/Audio.h"
#include "Engine/services/Settings.h"
#include "Game/core/audio/QOR_SystemAudio.h"
#include "Tests/Support/TableTest.h"

namespace {

using engine::audio::currentMusic;

class SystemAudio : public TableTest {
protected:
    SystemAudio()
    {
        storeTable("config/description/BGM.xml", R"(<background>
            <sound type="1" filepath="click"/><sound type="4" filepath="click"/>
            <music type="0" filepath="home"/><music type="1" filepath="battle"/></background>)");
        for (const char* name : {"click", "home", "battle"})
            store(name, "sound");
        engine::settings::open(folder + "settings");
    }
    ~SystemAudio() override { engine::settings::close(); }
};

TEST_F(SystemAudio, SwitchesStartOnAndSurviveARestart)
{
    QOR_SystemAudio first;
    first.load();
    EXPECT_NE(first.playSound(4), 0u);
    first.enableSound(false);
    EXPECT_EQ(first.playSound(4), 0u);

    // The store is opened again so that the switches are read back. The second object has not
    // loaded the table, so its switches come from the settings alone.
    engine::settings::open(folder + "settings");
    const QOR_SystemAudio second;
    EXPECT_FALSE(second.isSoundOn());
    EXPECT_TRUE(second.isMusicOn());
}

TEST_F(SystemAudio, MusicRestartsOnlyForAnotherTypeOrTheSwitch)
{
    QOR_SystemAudio audio;
    audio.load();
    audio.playMusic(1);
    EXPECT_EQ(currentMusic(), "battle") << "a music row wins over a sound row";

    audio.playMusic(0);
    audio.stopMusic();
    // Type 0 is still the current type, so asking for it again does not undo the stop; the switch
    // below does.
    audio.playMusic(0);
    EXPECT_EQ(currentMusic(), "");
    audio.enableMusic(true);
    EXPECT_EQ(currentMusic(), "home");

    audio.enableMusic(false);
    audio.playMusic(1);
    EXPECT_EQ(currentMusic(), "");
}

} // namespace

/*
 * Plays a small sound through SDL_mixer with a driver chosen by name: "dummy" opens a device, an
 * unknown name does not. What is playing is asked of SDL_mixer itself, and errors are taken from
 * the fixture and counted.
 */
#include "Engine/services/Audio.h"

#include "Tests/Engine/services/ServicesTest.h"

#include <SDL_mixer.h>

using namespace engine;
using namespace testing;
using namespace std::string_literals;

namespace {

class Audio : public ServicesTest {
protected:
    /// Sixteen 8-bit samples of WAV data, under a name that claims another format.
    Audio()
    {
        // The s suffix keeps the zero bytes, at which a string made from a plain literal would
        // end.
        put("package/beep.mp3",
            "RIFF\x34\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x10\0\0\0"s +
                std::string(16, '\x80'));
    }

    // SDL looks up the driver's name in the environment as audio starts, so it has to be set
    // before the device is opened.
    static bool open(const char* driver)
    {
        ::setenv("SDL_AUDIODRIVER", driver, true);
        return audio::open();
    }
};

TEST_F(Audio, MusicAndEffectsPlayByContentAndStopByHandle)
{
    ASSERT_TRUE(open("dummy"));
    audio::playMusic("beep.mp3", true);
    audio::pauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio::playMusic("beep.mp3", true);
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
    audio::stopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());

    const audio::EffectId first = audio::playEffect("beep.mp3", true);
    audio::stopEffect(first);
    // This effect gets the channel that the first one left. The old handle must not stop it;
    // Mix_Playing(-1) counts all channels, so 1 means that it still plays.
    const audio::EffectId sameChannel = audio::playEffect("beep.mp3", true);
    audio::stopEffect(first);
    audio::stopEffect(audio::kNoEffect);
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio::stopEffect(sameChannel);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Audio, MusicAskedForBeforeTheDeviceOpensStartsWithIt)
{
    // With no device yet the request is only remembered, and opening the device carries it out.
    audio::playMusic("beep.mp3", true);
    EXPECT_FALSE(Mix_PlayingMusic());
    ASSERT_TRUE(open("dummy"));
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(audio::currentMusic(), "beep.mp3");
}

TEST_F(Audio, ADamagedFileIsAnErrorLine)
{
    ASSERT_TRUE(open("dummy"));
    put("package/damaged.mp3", "RIFF");
    audio::playMusic("damaged.mp3", false);
    EXPECT_EQ(audio::currentMusic(), "");
    EXPECT_EQ(audio::playEffect("damaged.mp3"), audio::kNoEffect);
    EXPECT_THAT(takeErrors(), AllOf(SizeIs(2), Each(HasSubstr("damaged.mp3"))));
}

TEST_F(Audio, WithoutADeviceOnlyAMissingFileIsAnError)
{
    ASSERT_FALSE(open("no-such-driver"));
    // Without a device the calls answer as if they played: the music has its name and the effect a
    // handle, so callers need no special case.
    audio::playMusic("beep.mp3", true);
    EXPECT_EQ(audio::currentMusic(), "beep.mp3");
    EXPECT_NE(audio::playEffect("beep.mp3"), audio::kNoEffect);
    EXPECT_THAT(takeErrors(), IsEmpty());

    audio::playMusic("gone.mp3", true);
    EXPECT_EQ(audio::playEffect("gone.mp3"), audio::kNoEffect);
    EXPECT_THAT(takeErrors(), AllOf(SizeIs(2), Each(HasSubstr("gone.mp3"))));
}

} // namespace

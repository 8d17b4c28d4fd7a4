/*
 * Checks that settings survive in their file: a test sets values, opens the store again and reads
 * them back. It also covers text that is not a number, damaged files and a save that fails.
 */
#include "Engine/services/Settings.h"

#include "Engine/services/Files.h"
#include "Tests/Engine/services/ServicesTest.h"

using namespace engine;

using Settings = ServicesTest;

TEST_F(Settings, ChangesReachTheFileWithinAFrameWithoutAFlush)
{
    const std::string awkward = "\"名\"\n\xff";
    settings::open(path("user/store"));
    settings::setBool("music", false);
    settings::setInt("day", -7);
    settings::setString(awkward, awkward);
    settings::setString("empty", "");
    frame();
    // The copy holds what one frame has put on disk, without the help of a flush or a close.
    put("user/after-a-crash", files::read(path("user/store")).value());

    settings::open(path("user/after-a-crash"));
    EXPECT_FALSE(settings::getBool("music", true));
    EXPECT_EQ(settings::getInt("day"), -7);
    EXPECT_EQ(settings::getString("day"), "-7");
    EXPECT_EQ(settings::getString(awkward), awkward);
    // A stored empty string counts as a value, so the fallback is not used.
    EXPECT_EQ(settings::getString("empty", "fallback"), "");
}

TEST_F(Settings, AValueOfAnotherTypeGivesTheFallback)
{
    // No digits, text after the number, and a number too large for a 32-bit int.
    for (const char* text : {"", "12 monkeys", "99999999999"}) {
        settings::setString("key", text);
        EXPECT_EQ(settings::getInt("key", 5), 5) << text;
        EXPECT_TRUE(settings::getBool("key", true)) << text;
        EXPECT_FALSE(settings::getBool("key", false)) << text;
    }
}

TEST_F(Settings, ADamagedStoreStartsFromTheDefaultsAndIsUsable)
{
    // In turn: nothing, JSON that breaks off, an array as the root, an object as the value, and
    // nesting deep enough to exhaust the stack of a parser that recurses without a limit.
    const std::string damaged[] = {"", R"({"music": "false", "cut)", "[1]", R"({"music": {}})", std::string(5000, '[')};
    for (const std::string& content : damaged) {
        put("user/store", content);
        settings::open(path("user/store"));
        EXPECT_TRUE(settings::getBool("music", true));

        settings::setBool("music", false);
        settings::open(path("user/store"));
        EXPECT_FALSE(settings::getBool("music", true));
    }
}

TEST_F(Settings, AFailedSaveIsReportedAndTriedAgain)
{
    settings::open(path("later/store"));
    settings::setInt("speed", 2);
    settings::flush();
    // Taking the error also keeps the fixture from failing the test over it.
    EXPECT_EQ(takeErrors().size(), 1u);

    files::makeFolder(path("later"));
    // No new value is set; the one whose save failed must still arrive.
    settings::open(path("later/store"));
    EXPECT_EQ(settings::getInt("speed"), 2);
}

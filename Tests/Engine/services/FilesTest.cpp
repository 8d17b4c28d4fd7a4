/*
 * Exercises lookup through the search paths and whole-file writing, on the temporary package and
 * user folders that ServicesTest sets up.
 */
#include "Engine/services/Files.h"

#include "Tests/Engine/services/ServicesTest.h"

using namespace engine;
namespace fs = std::filesystem;

using Files = ServicesTest;

TEST_F(Files, TheFirstSearchPathWinsAlsoForAFileThatArrivesLater)
{
    files::setSearchPaths({path("user/patch"), "texture/"});
    EXPECT_EQ(files::read("a.png"), std::nullopt);
    // The places go from the lowest priority to the highest, so each new file must win although
    // the read before it found another.
    for (const char* name : {"package/a.png", "package/texture/a.png", "user/patch/a.png"}) {
        put(name, name);
        EXPECT_EQ(files::read("a.png"), name);
    }
    EXPECT_EQ(files::find("texture"), std::nullopt);
    EXPECT_EQ(files::find(""), std::nullopt);
}

TEST_F(Files, WritingReplacesTheWholeFileOrNothing)
{
    // The explicit length keeps the null byte inside the text.
    const std::string secret("a\0b", 3);
    put("user/account", "an older and longer text");
    put("user/folder/file", "kept");

    EXPECT_TRUE(files::write(path("user/account"), secret, files::Access::OwnerOnly));
    EXPECT_FALSE(files::write(path("user/folder"), "x"));
    EXPECT_FALSE(files::write(path("nowhere/file"), "x"));

    EXPECT_EQ(fs::status(path("user/account")).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Comparing the whole tree also shows that the failed writes leave nothing behind.
    EXPECT_EQ(tree(),
              (Tree{{"user/", ""}, {"user/account", secret}, {"user/folder/", ""}, {"user/folder/file", "kept"}}));
}

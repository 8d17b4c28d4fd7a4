/*
 * Runs the class generator on a layout and compares the header and source it writes with the pair
 * kept in the generated folder. The compiled pair is then put on a stage and tapped, which
 * exercises its bindings. A second test covers an empty class name and a layout that cannot be
 * found.
 */
#include "Engine/services/Files.h"
#include "Game/shell/developer/CcbWindowClass.h"
#include "Tests/Game/shell/developer/generated/GeneratedWindow.h"
#include "Tests/Support/stage/Stage.h"

#include <gmock/gmock.h>

namespace {

using engine::files::read;

// The expected output is itself part of this executable, so it is known to compile.
TEST(WindowClass, TheGeneratedClassCompilesAndBindsItsLayout)
{
    Stage stage;
    ASSERT_TRUE(CcbWindowClass::generatClass("GeneratedWindow", "res/main_layer_launch.ccbi", stage.userFolder()));
    for (const std::string name : {"GeneratedWindow.h", "GeneratedWindow.cpp"}) {
        // The two fallback texts differ, so two files that both fail to open do not count as
        // equal.
        EXPECT_EQ(read(stage.userFolder() + name).value_or("not written"),
                  read(MIRAVO_TESTS_FOLDER "/Game/shell/developer/generated/" + name).value_or("not found"));
    }

    stage.add<GeneratedWindow>();
    stage.tap("onInitClicked");
}

TEST(WindowClass, BadArgumentsWriteNothingOrAnEmptyClass)
{
    Stage stage;
    const std::string& folder = stage.userFolder();
    EXPECT_FALSE(CcbWindowClass::generatClass("", "res/main_layer_launch.ccbi", folder));
    EXPECT_FALSE(read(folder + ".h"));

    // The unknown layout is reported as an error, yet generation succeeds and writes a class
    // without handlers or members.
    stage.expectError("no_such_layout");
    EXPECT_TRUE(CcbWindowClass::generatClass("Empty", "res/no_such_layout.ccbi", folder));
    EXPECT_THAT(read(folder + "Empty.h").value_or(""), testing::HasSubstr("protected:\nprivate:\n};"));
}

} // namespace

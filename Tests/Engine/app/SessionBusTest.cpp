/*
 * Checks when the session bus is looked for ahead of time and which answers are accepted. A shell
 * script stands in for the program that finds the bus; it leaves a file behind, so ran() can tell
 * whether it was started. Each case calls findEarly and then useFound, after which the address is
 * read from the environment. The fixture clears the variables that steer the search and restores
 * them at the end.
 */
#include "Engine/app/SessionBus.h"

#include "Tests/Engine/services/ServicesTest.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>

using namespace testing;

namespace {

constexpr const char* kAddress = "DBUS_SESSION_BUS_ADDRESS";

/// The environment that decides whether a bus is looked for, put back at the end.
class SessionBus : public ServicesTest {
protected:
    SessionBus()
    {
        // The values are copied before the variables are unset, as the pointer from getenv need
        // not outlive that.
        for (const char* name : {kAddress, "XDG_RUNTIME_DIR", "DISPLAY"}) {
            if (const char* value = std::getenv(name))
                m_kept.emplace_back(name, value);
            unsetenv(name);
        }
        // The search needs a display to be named, so the tests start with one.
        setenv("DISPLAY", ":99", true);
    }
    ~SessionBus() override
    {
        // Everything is unset first, so that a variable that was absent before the test is absent
        // again after it.
        for (const char* name : {kAddress, "XDG_RUNTIME_DIR", "DISPLAY"})
            unsetenv(name);
        for (const auto& [name, value] : m_kept)
            setenv(name.c_str(), value.c_str(), true);
    }

    /// A stand-in for the program that finds the bus: it notes that it ran, checks that it was asked as the bus
    /// library asks, and answers with `answer`.
    std::string program(std::string_view answer, int exitCode = 0) const
    {
        // The answer is the format of the script's printf, which turns \0 into a zero byte; it
        // must therefore hold no quote or percent sign. Wrong arguments end the script with code 3
        // and no answer, but after the mark, so ran() is true even then. The stream is a temporary
        // and closes at the end of the statement, before anyone runs the file.
        const std::string file = path("find-bus");
        std::ofstream(file) << "#!/bin/sh\ntouch '" << path("ran") << "'\n"
                            << "[ \"$1\" = --autolaunch ] && [ -n \"$2\" ] && [ \"$3\" = --binary-syntax ] && "
                               "[ \"$4\" = --close-stderr ] || exit 3\n"
                            << "printf '" << answer << "'\nexit " << exitCode << "\n";
        chmod(file.c_str(), 0700);
        return file;
    }

    bool ran() const { return std::ifstream(path("ran")).good(); }

    static std::optional<std::string> named()
    {
        const char* value = std::getenv(kAddress);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

private:
    std::vector<std::pair<std::string, std::string>> m_kept;
};

bool hasMachineId()
{
    return std::ifstream("/var/lib/dbus/machine-id").good() || std::ifstream("/etc/machine-id").good();
}

TEST_F(SessionBus, TheBusFoundAheadIsNamedForTheVideosStart)
{
    if (!hasMachineId())
        GTEST_SKIP() << "no machine id to find a bus by";
    // Only the first case names a bus. The others have a failing exit code despite a good address,
    // no output at all, and an address without the zero byte that ends it.
    struct Case {
        std::string_view answer;
        int exitCode;
        std::optional<std::string> named;
    };
    // The address ends at its first zero byte; the two numbers after it are the bus's and its window's.
    const Case cases[] = {
        {R"(unix:abstract=/tmp/bus,guid=42\0\1\0\0\0\2\0\0\0\0\0\0\0)", 0, "unix:abstract=/tmp/bus,guid=42"},
        {R"(unix:abstract=/tmp/bus\0)", 1, std::nullopt},
        {"", 0, std::nullopt},
        {"unix:abstract=/tmp/bus", 0, std::nullopt}};
    for (const Case& test : cases) {
        unsetenv(kAddress);
        // The mark of the case before would make ran() true without a new run.
        std::remove(path("ran").c_str());
        engine::sessionbus::findEarly(program(test.answer, test.exitCode));
        engine::sessionbus::useFound();
        EXPECT_TRUE(ran()) << test.answer;
        EXPECT_EQ(named(), test.named) << test.answer;
    }
}

TEST_F(SessionBus, NoneIsLookedForWhereOneIsNamedOrThereIsNoDisplay)
{
    // An address that is already there is kept, and the program is not even started.
    setenv(kAddress, "unix:path=/run/user/bus", true);
    engine::sessionbus::findEarly(program(R"(unix:abstract=/tmp/other\0)"));
    engine::sessionbus::useFound();
    EXPECT_FALSE(ran());
    EXPECT_EQ(named(), "unix:path=/run/user/bus");

    unsetenv(kAddress);
    // An empty DISPLAY counts the same as an absent one.
    for (const bool isEmpty : {false, true}) {
        if (isEmpty)
            setenv("DISPLAY", "", true);
        else
            unsetenv("DISPLAY");
        engine::sessionbus::findEarly(program(R"(unix:abstract=/tmp/other\0)"));
        engine::sessionbus::useFound();
        EXPECT_FALSE(ran()) << isEmpty;
        EXPECT_EQ(named(), std::nullopt) << isEmpty;
    }
}

} // namespace

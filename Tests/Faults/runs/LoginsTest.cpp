// Logging out and in again and again, and opening window after window, keeps no memory that it no longer needs.

#include "Game/core/function/QOR_FunctionManager.h"
#include "Game/core/scene/QOR_SceneMain.h"
#include "Game/shell/account/QOR_UserManager.h"
#include "Tests/Faults/common/Run.h"
#include "Tests/Faults/common/WayHome.h"

#include <fmt/format.h>
#include <sanitizer/lsan_interface.h>

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace {

constexpr int kLogins = 20;
constexpr int kOpenings = 200;
/// What a cache may still take after the first round: a tenth more, and a little besides.
constexpr double kGrowth = 0.1;
constexpr std::size_t kSlack = 2 << 20;

std::vector<FunctionType> features()
{
    std::vector<FunctionType> types;
    for (int type = 100; type < 3000; ++type) {
        if (QOR_FunctionManager::getInstance()->getFunctionByType(FunctionType(type)) &&
            FunctionType(type) != FunctionType::Home)
            types.push_back(FunctionType(type));
    }
    return types;
}

void logOutAndIn(Pilot& player)
{
    QOR_UserManager::getInstance()->doLogout();
    player.settle();
    player.logIn();
}

void openWindows(Pilot& player, int count)
{
    const std::vector<FunctionType> types = features();
    for (int opening = 0; opening < count; ++opening) {
        enterFunction(types[std::size_t(opening) % types.size()]);
        player.settle();
        faults::goHome(player, 10);
    }
}

/// Grows with what is held, and shrinks when it is let go.
std::size_t heldBytes(Pilot& player)
{
    player.wait(1); // Lets what is being released go.
    return __sanitizer_get_current_allocated_bytes();
}

TEST(Logins, LoggingOutAndInAndOpeningWindowsLeakNothing)
{
    faults::Trace trace(faults::seed(1));
    Pilot player(Start::Veteran, {.keepReceived = false});

    // The first round fills the caches of pictures, layouts and tables.
    trace.step("the first round");
    logOutAndIn(player);
    openWindows(player, int(features().size()));
    const std::size_t before = heldBytes(player);

    for (int login = 0; login < kLogins; ++login) {
        trace.step(fmt::format("login {}", login + 1));
        logOutAndIn(player);
    }
    const std::size_t afterLogins = heldBytes(player);
    trace.step("window openings");
    openWindows(player, kOpenings);
    const std::size_t afterOpenings = heldBytes(player);

    const auto limit = std::size_t(double(before) * (1 + kGrowth)) + kSlack;
    EXPECT_LE(afterLogins, limit) << "from " << before << " bytes after " << kLogins << " logins";
    EXPECT_LE(afterOpenings, limit) << "from " << before << " bytes after " << kOpenings << " windows";
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "LeakSanitizer found memory that nothing points at";
    fmt::print("Held: {} bytes at first, {} after the logins, {} after the windows\n", before, afterLogins,
               afterOpenings);
}

} // namespace

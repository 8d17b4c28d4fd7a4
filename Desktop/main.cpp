#include "Desktop/CommandLine.h"
#include "Desktop/DesktopHost.h"
#include "Desktop/Facts.h"
#include "Desktop/SettingsFile.h"
#include "Engine/app/Runtime.h"
#include "Engine/base/Log.h"
#include "Engine/services/Files.h"
#include "QOR_GameApplication.h"

#include <csignal>
#include <filesystem>

namespace desktop {

namespace {

/// Beside the executable in a build folder; under share/ in an installed tree.
std::optional<std::string> findAssets()
{
    for (const char* relative : {"assets", MIRAVO_INSTALLED_ASSETS}) {
        const std::string folder = engine::files::executableFolder() + relative;
        if (std::error_code error; std::filesystem::is_directory(folder, error))
            return folder;
    }
    return std::nullopt;
}

int fail(std::string message)
{
    return Exit{Exit::kFailure, std::move(message)}.report();
}

int play(const CommandLine& flags, const engine::LaunchSettings& settings)
{
    const auto assets = findAssets();
    if (!assets)
        return fail(fmt::format("no assets in {}; run ./play to build them", engine::files::executableFolder()));
    if (!engine::files::makeFolder(flags.userFolder))
        return fail(fmt::format("cannot make the folder {}; name another with --user-dir", flags.userFolder));

    QOR_GameApplication application;
    std::string problem;
    const auto runtime = engine::Runtime::open({.title = settings.displayName,
                                                .windowSize = flags.windowSize,
                                                .packageFolder = *assets,
                                                .writableFolder = flags.userFolder,
                                                .firstPictures = QOR_GameApplication::firstPictures()},
                                               problem);
    if (!runtime)
        return fail(problem);

    engine::setHost(std::make_unique<DesktopHost>(settings, describeApp(), describeDevice(engine::frameSize())));
    if (!runtime->start(application))
        return fail("the game could not start; run it with --verbose to see why");
    runtime->run();
    return Exit::kSuccess;
}

int launch(std::span<const char* const> arguments)
{
    const auto parsed = parseCommandLine(arguments);
    if (const Exit* exit = std::get_if<Exit>(&parsed))
        return exit->report();
    const CommandLine& flags = std::get<CommandLine>(parsed);
    if (flags.verbose)
        engine::log::setLevel(engine::log::Level::Debug);

    const auto settings = readSettingsFile(flags.settingsFile);
    if (const Exit* exit = std::get_if<Exit>(&settings))
        return exit->report();
    return play(flags, std::get<engine::LaunchSettings>(settings));
}

} // namespace

} // namespace desktop

int main(int argc, char** argv)
{
    // A server that hangs up must be a failed write, not the end of the program.
    std::signal(SIGPIPE, SIG_IGN);
    return desktop::launch({argv, std::size_t(argc)});
}

/*
 * Turns the program's arguments into filled-in settings, or into an exit with the help, the
 * version or a usage error. The parser library stores the raw values; the window size is then
 * parsed by hand and empty paths get their defaults. The user folder is settled before the
 * settings file, because the default settings file lies in it.
 */
#include "Desktop/CommandLine.h"

#include "Desktop/Facts.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace desktop {

namespace {

namespace fs = std::filesystem;

constexpr int kMinSide = 160;
constexpr int kMaxSide = 8192;

std::optional<int> parseSide(std::string_view text)
{
    int side = 0;
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), side);
    // The whole text must be a number: "540px" stops early and is refused, as are a leading space
    // and a value too large for an int. Both limits are allowed.
    if (error != std::errc() || stop != text.end() || side < kMinSide || side > kMaxSide)
        return std::nullopt;
    return side;
}

std::optional<engine::Size> parseSize(std::string_view text)
{
    // Splits at the first "x". In "540x960x2" the height becomes "960x2", which parseSide refuses.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    // Only portrait sizes pass; a square such as 800x800 is refused.
    if (!width || !height || *width >= *height)
        return std::nullopt;
    return engine::Size(float(*width), float(*height));
}

/// Empty when the environment names no home.
fs::path defaultUserFolder()
{
    // A relative path is ignored here and HOME is tried instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "miravo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/miravo";
    return {};
}

Exit usageError(std::string_view problem)
{
    return {Exit::kUsage, fmt::format("{}; see miravo --help", problem)};
}

} // namespace

OrExit<CommandLine> parseCommandLine(std::span<const char* const> arguments)
{
    CommandLine result;
    std::string size;
    CLI::App parser("Miravo, an online card-collecting role-playing game.", "miravo");
    parser.set_version_flag("--version", "miravo " + describeApp().version, "Print the version and exit");
    parser.add_option("--settings", result.settingsFile, "Servers and keys (default: DIR/launch.json)")
        ->type_name("FILE");
    parser.add_option("--user-dir", result.userFolder, "Where to save (default: $XDG_DATA_HOME/miravo)")
        ->type_name("DIR");
    parser.add_option("--size", size, "Window size (default: fitted to the desktop)")->type_name("WxH");
    parser.add_flag("--verbose", result.verbose, "Log more than warnings and errors");
    try {
        // Help and version requests are thrown as kinds of ParseError, so their handlers must stay
        // ahead of the general one.
        parser.parse(int(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        const std::string help = parser.help();
        // Cuts the newlines at the end, since Exit::report adds one.
        return Exit{Exit::kSuccess, help.substr(0, help.find_last_not_of('\n') + 1)};
    } catch (const CLI::CallForVersion& version) {
        return Exit{Exit::kSuccess, version.what()};
    } catch (const CLI::ParseError& error) {
        return usageError(error.what());
    }

    // Counted rather than tested for empty text, so an empty size that was given is an error and
    // not the default.
    if (parser.count("--size") > 0) {
        result.windowSize = parseSize(size);
        if (!result.windowSize)
            return usageError(fmt::format("--size needs a portrait size such as 540x960, each side from {} to {}",
                                          kMinSide, kMaxSide));
    }
    // The environment matters only when no folder was given, so a missing HOME does no harm with
    // --user-dir.
    const fs::path userFolder = result.userFolder.empty() ? defaultUserFolder() : fs::path(result.userFolder);
    if (userFolder.empty())
        return usageError("HOME is not set, so --user-dir is needed");
    // A relative folder is resolved against the current directory. The settings path below is
    // built from the folder as given, so "--user-dir save" leads to "save/launch.json".
    result.userFolder = fs::absolute(userFolder);
    if (result.settingsFile.empty())
        result.settingsFile = userFolder / "launch.json";
    return result;
}

} // namespace desktop

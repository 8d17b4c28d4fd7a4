/*
 * Reads the command line and renders each layout in turn, printing the path of every picture
 * saved. A failed layout does not stop the others, but the exit code then reports failure.
 */
#include "Engine/services/Files.h"
#include "Tools/preview/Preview.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    constexpr int kLongestSide = 4096;
    constexpr float kLatestMoment = 600;

    std::vector<std::string> layouts;
    preview::Options options;
    // Starts from the default screen, so the options keep it when --size is not given.
    std::vector<int> size{int(options.screen.width), int(options.screen.height)};
    std::string folder = fs::path(engine::files::executableFolder() + "../shots/preview").lexically_normal();

    CLI::App app("Renders packed layouts to PNG files, without their windows.");
    app.add_option("layouts", layouts, "mail_window or res/mail_window.ccbi")->required();
    app.add_option("--size", size, "The screen, WIDTHxHEIGHT")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(1, kLongestSide));
    app.add_option("--at", options.seconds, "Seconds after opening")
        ->capture_default_str()
        ->check(CLI::Range(0.0f, kLatestMoment));
    app.add_option("--out", folder, "The folder for the pictures")->capture_default_str();
    // Returns from main on a bad argument or a call for help.
    CLI11_PARSE(app, argc, argv);
    options.screen = {float(size[0]), float(size[1])};

    bool succeeded = true;
    for (const fs::path layout : layouts) {
        // Drops folder and extension, so both mail_window and res/mail_window.ccbi load
        // res/mail_window and give mail_window.png.
        const std::string name = layout.stem();
        const std::string picture = fs::path(folder) / (name + ".png");
        if (preview::render("res/" + name, picture, options))
            fmt::print("{}\n", picture);
        else
            succeeded = false;
    }
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

#include "Sandbox/Sandbox.h"

#include <CLI/CLI.hpp>
#include <json/json.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace {

/// By rename, so that whoever waits for the file never reads half of it.
bool writeSettings(const std::string& path, const std::string& webAddress)
{
    Json::Value settings;
    settings["accountServer"] = webAddress;
    settings["updateServer"] = webAddress;
    settings["passwordSalt"] = std::string(sandbox::kPasswordSalt);
    settings["signingString"] = std::string(sandbox::kSigningString);
    settings["analyticsKey"] = std::string(32, '0');
    settings["displayName"] = "Miravo";
    // The client's stand-in takes the payments and tells the account server's notify address of them.
    settings["payments"] = "stand-in";

    const auto draft = path + ".new";
    std::ofstream file(draft);
    file << settings << '\n';
    file.close();
    std::error_code error;
    if (file)
        std::filesystem::rename(draft, path, error);
    return file && !error;
}

/// Called before any thread starts, so that all of them leave these signals to `sigwait`.
sigset_t blockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv)
{
    std::string player = "new";
    sandbox::u64 seed = 1;
    std::string settingsPath;

    CLI::App flags("Stands in for Miravo's update, account and game servers, on this machine only.");
    flags.add_option("--player", player, "What every account starts as")->check(CLI::IsMember({"new", "veteran"}));
    flags.add_option("--seed", seed, "Seed of the random numbers");
    flags.add_option("--write-settings", settingsPath, "Write the client's settings here once the servers listen");
    CLI11_PARSE(flags, argc, argv);

    const sigset_t stopSignals = blockStopSignals();
    const sandbox::Sandbox servers(player == "new" ? sandbox::PlayerKind::New : sandbox::PlayerKind::Veteran, seed);
    if (!sandbox::takeErrors().empty())
        return 1;
    if (!settingsPath.empty() && !writeSettings(settingsPath, servers.webAddress())) {
        fmt::print(stderr, "cannot write {}\n", settingsPath);
        return 1;
    }
    fmt::print("Sandbox at {}, game port {}\n", servers.webAddress(), servers.gamePort());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&stopSignals, &signal);
}

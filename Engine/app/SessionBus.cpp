#include "Engine/app/SessionBus.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <optional>

extern char** environ;

namespace engine::sessionbus {
namespace {

constexpr const char* kAddressVariable = "DBUS_SESSION_BUS_ADDRESS";

struct Search {
    pid_t program = 0;
    int answer = -1;
};

Search g_search;

/// What the bus library itself would connect to without being told.
bool hasNamedBus()
{
    if (std::getenv(kAddressVariable))
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat socket {};
    return runtime && stat((std::string(runtime) + "/bus").c_str(), &socket) == 0 && S_ISSOCK(socket.st_mode) &&
           socket.st_uid == getuid();
}

std::optional<std::string> machineId()
{
    for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        std::ifstream file(path);
        if (std::string id; file >> id)
            return id;
    }
    return std::nullopt;
}

} // namespace

void findEarly(const std::string& program)
{
    const char* display = std::getenv("DISPLAY");
    if (g_search.program || hasNamedBus() || !display || !*display)
        return;
    std::optional<std::string> id = machineId();
    std::array<int, 2> ends{};
    if (!id || pipe2(ends.data(), O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&streams, ends[1], STDOUT_FILENO);
    // As the bus library asks: the address and then the numbers of the bus and of its window, in binary.
    std::string name = program;
    std::string autolaunch = "--autolaunch";
    std::string binary = "--binary-syntax";
    std::string quiet = "--close-stderr";
    std::array<char*, 6> arguments{name.data(), autolaunch.data(), id->data(), binary.data(), quiet.data(), nullptr};
    pid_t started = 0;
    const bool isStarted = posix_spawnp(&started, program.c_str(), &streams, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&streams);
    close(ends[1]);
    if (!isStarted) {
        close(ends[0]);
        return;
    }
    g_search = {started, ends[0]};
}

void useFound()
{
    const Search search = std::exchange(g_search, {});
    if (!search.program)
        return;
    std::string answer;
    std::array<char, 512> buffer{};
    for (;;) {
        const ssize_t count = read(search.answer, buffer.data(), buffer.size());
        if (count > 0)
            answer.append(buffer.data(), std::size_t(count));
        else if (count == 0 || errno != EINTR)
            break;
    }
    close(search.answer);
    int status = 0;
    pid_t ended = 0;
    do
        ended = waitpid(search.program, &status, 0);
    while (ended < 0 && errno == EINTR);
    const std::size_t end = answer.find('\0');
    const bool found = ended == search.program && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS &&
                       end != std::string::npos && end > 0;
    // A bus named meanwhile is not replaced.
    if (found)
        setenv(kAddressVariable, answer.substr(0, end).c_str(), 0);
}

} // namespace engine::sessionbus

/*
 * Resolves names to files under a package root and a list of search paths, and reads, writes and
 * removes files by path. `find` tries the search paths in order and the package last, and `read`
 * passes its match to `readPath`. The roots and search paths sit in one shared object without a
 * lock. Setting them, finishing a write and removing also call `noteChange`, so that a `Memo`
 * drops what it knew.
 */
#include "Engine/services/Files.h"

#include "Engine/base/Immortal.h"
#include "Engine/services/FileMemo.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace engine::files {

namespace {

namespace fs = std::filesystem;

struct Roots {
    std::string package = "./";
    std::string writable = "./";
    std::vector<std::string> searchPaths;
};

Roots& roots()
{
    static Immortal<Roots> instance;
    return *instance;
}

// Leaves an empty path empty, since a lone "/" would make a relative name absolute; "maps" becomes
// "maps/".
std::string asFolder(std::string_view path)
{
    return path.empty() || path.ends_with('/') ? std::string(path) : std::string(path) + '/';
}

std::optional<std::string> ifFile(std::string path)
{
    std::error_code error;
    if (!fs::is_regular_file(path, error))
        return std::nullopt;
    return path;
}

bool writeAll(int descriptor, std::string_view bytes)
{
    // One call may take only part of the bytes: after 4 of 10, the loop goes on with the other 6.
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(std::size_t(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

void setRoots(std::string_view packageFolder, std::string_view writableFolder)
{
    roots() = {asFolder(packageFolder), asFolder(writableFolder), {}};
    noteChange();
}

const std::string& packagePath()
{
    return roots().package;
}

const std::string& writablePath()
{
    return roots().writable;
}

void setSearchPaths(std::vector<std::string> folders)
{
    roots().searchPaths = std::move(folders);
    noteChange();
}

const std::vector<std::string>& searchPaths()
{
    return roots().searchPaths;
}

// Not cached: a downloaded package can put a file in front of one that was found before.
std::optional<std::string> find(std::string_view name)
{
    if (name.starts_with('/'))
        return ifFile(std::string(name));
    for (const std::string& folder : searchPaths()) {
        // With the package at "/game/", folder "hd" and name "a.png" give "/game/hd/a.png", while
        // folder "/data" gives "/data/a.png".
        const std::string_view base = folder.starts_with('/') ? std::string_view() : packagePath();
        if (auto path = ifFile(fmt::format("{}{}{}", base, asFolder(folder), name)))
            return path;
    }
    return ifFile(packagePath() + std::string(name));
}

std::optional<std::string> read(std::string_view name)
{
    const auto path = find(name);
    return path ? readPath(*path) : std::nullopt;
}

std::optional<std::string> readPath(const std::string& path)
{
    // Opened at its end, so that the position is the size; it is -1 when the file did not open. An
    // empty file gives an empty string, not nothing.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0)
        return std::nullopt;
    std::string bytes(std::size_t(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

bool write(const std::string& path, std::string_view bytes, Access access)
{
    const std::string draft = fmt::format("{}.{}.tmp", path, ::getpid());
    // A draft left by a crash would keep its old permissions.
    ::unlink(draft.c_str());
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0)
        return false;
    // Synced before the rename, or a crash could leave the final name on data that never reached
    // the disk.
    const bool complete = writeAll(descriptor, bytes) && ::fdatasync(descriptor) == 0;
    // The close stands first, so that the descriptor is released after a failed write too.
    if (::close(descriptor) == 0 && complete && ::rename(draft.c_str(), path.c_str()) == 0) {
        noteChange();
        return true;
    }
    ::unlink(draft.c_str());
    return false;
}

bool makeFolder(const std::string& path, Access access)
{
    std::error_code error;
    if (access == Access::Normal) {
        fs::create_directories(path, error);
        return fs::is_directory(path, error);
    }
    const fs::path folder(path);
    if (fs::is_directory(folder, error))
        return true;
    // Each missing parent is made by the same call, so it gets the owner's permissions as well.
    // The root is its own parent, which ends the recursion.
    if (folder.has_parent_path() && folder.parent_path() != folder &&
        !makeFolder(folder.parent_path().string(), access))
        return false;
    // For "a/b/" the parent is "a/b", so the recursion has already made the folder and creating it
    // reports false; the second check accepts that.
    if (!fs::create_directory(folder, error) && !fs::is_directory(folder, error))
        return false;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    return fs::is_directory(folder, error);
}

bool remove(const std::string& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    // Even a failed removal may have deleted some of the files.
    noteChange();
    return !error;
}

std::string executableFolder()
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? "./" : asFolder(executable.parent_path().string());
}

} // namespace engine::files

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The packaged assets, the player's writable folder, and the search paths over both.
namespace engine::files {

/// Where the packaged assets and the writable folder are. Resets the search paths.
void setRoots(std::string_view packageFolder, std::string_view writableFolder);
/// Both end in "/".
const std::string& packagePath();
const std::string& writablePath();

/// The folders searched for a relative name, first to last. A relative folder lies inside the package, and the
/// package itself is always searched last.
void setSearchPaths(std::vector<std::string> folders);
const std::vector<std::string>& searchPaths();

/// The full path of the first match; an absolute name stands for itself.
std::optional<std::string> find(std::string_view name);
/// The whole file found by `find`. Nothing, and no log line, when it is missing or unreadable.
std::optional<std::string> read(std::string_view name);
/// The whole file at this path, which no search path changes. Safe from any thread.
std::optional<std::string> readPath(const std::string& path);

enum class Access { Normal, OwnerOnly };
/// Writes by rename, so that a crash leaves the old file or the new one.
bool write(const std::string& path, std::string_view bytes, Access access = Access::Normal);

/// Makes the folder and its missing parents; with `OwnerOnly` the folders it makes are the owner's alone.
bool makeFolder(const std::string& path, Access access = Access::Normal);
/// Removes a file, or a folder with all that is in it. True also when there was nothing.
bool remove(const std::string& path);

/// The folder of the running executable, ending in "/".
std::string executableFolder();

} // namespace engine::files

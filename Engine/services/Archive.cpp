/*
 * Unpacks a zip archive into a folder through libzip, which is loaded when first needed. `unpack`
 * must get past `loadZip` before the other helpers may use `zip()`. It then takes the entries in
 * order, checks the name and kind of each, makes its folder and copies its bytes. The first result
 * other than `Unpacked` ends the work, and what was written until then stays on disk.
 */
#include "Engine/services/Archive.h"

#include "Engine/base/LateLibrary.h"
#include "Engine/base/Log.h"
#include "Engine/services/Files.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <optional>

namespace engine::archive {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBufferSize = 64 << 10;

/// Only a patch needs it, so it is loaded by the first archive, not at the start.
constexpr const char* kZipLibrary = "libzip.so.4";

// The types come from the header through `decltype`, which uses no symbol, so the program itself
// need not link to the library.
struct Calls {
    decltype(&zip_open) open;
    decltype(&zip_discard) discard;
    decltype(&zip_get_num_entries) count;
    decltype(&zip_get_name) name;
    decltype(&zip_file_get_external_attributes) attributes;
    decltype(&zip_fopen_index) openEntry;
    decltype(&zip_fread) read;
    decltype(&zip_fclose) close;
};

/// Null when the library or one of its calls is missing; it stays loaded. Safe from any thread.
const Calls* loadZip()
{
    // A local static is set up once, even when threads race for it. A failure is remembered too,
    // and not tried again.
    static const std::optional<Calls> loaded = []() -> std::optional<Calls> {
        LateLibrary library(kZipLibrary);
        Calls calls{};
        library.find(calls.open, "zip_open");
        library.find(calls.discard, "zip_discard");
        library.find(calls.count, "zip_get_num_entries");
        library.find(calls.name, "zip_get_name");
        library.find(calls.attributes, "zip_file_get_external_attributes");
        library.find(calls.openEntry, "zip_fopen_index");
        library.find(calls.read, "zip_fread");
        library.find(calls.close, "zip_fclose");
        if (library.hasAll())
            return calls;
        log::error("Cannot load {}: no archives", kZipLibrary);
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

/// Only once the library is loaded.
const Calls& zip()
{
    return *loadZip();
}

/// The entry's name, when it stays inside the folder that it is unpacked to.
std::optional<fs::path> safeName(zip_t* archive, zip_uint64_t index)
{
    const char* const stored = zip().name(archive, index, 0);
    if (!stored)
        return std::nullopt;
    std::string text = stored;
    // Done before the name is split, so that `a\..\b` shows its `..` as a part of the path.
    std::ranges::replace(text, '\\', '/');
    const fs::path name = text;
    // Whole parts are compared: `a/../b` and `/a/b` are refused, while `img/a..b.png` passes.
    if (name.empty() || name.is_absolute() || std::find(name.begin(), name.end(), "..") != name.end())
        return std::nullopt;
    return name;
}

bool isFileOrFolder(zip_t* archive, zip_uint64_t index)
{
    zip_uint32_t attributes = 0;
    if (zip().attributes(archive, index, 0, nullptr, &attributes) != 0)
        return false;
    // The upper 16 bits hold the Unix mode. 0x81A4 there is a regular file, and 0xA1FF is a
    // symbolic link, which is refused. A type of 0 means that the archive recorded none, and
    // counts as acceptable.
    const mode_t type = (attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG || type == S_IFDIR;
}

Result unpackFile(zip_t* archive, zip_uint64_t index, const fs::path& path, const std::stop_token& stop)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip().openEntry(archive, index, 0), zip().close);
    if (!entry)
        return Result::Refused;
    // Replaces a file that is already there. A failure to open is not tested here; it shows at the
    // first write.
    std::ofstream file(path, std::ios::binary);
    std::array<char, kBufferSize> buffer;
    while (!stop.stop_requested()) {
        // The checksum is verified by the read that reaches the end.
        const zip_int64_t count = zip().read(entry.get(), buffer.data(), buffer.size());
        if (count < 0)
            return Result::Refused;
        // Written and flushed before `count` is tested, so that an empty entry also reports a file
        // that could not be opened, and a full disk is noticed at this block.
        if (!file.write(buffer.data(), count).flush())
            return Result::CannotWrite;
        if (count == 0)
            return Result::Unpacked;
    }
    // The stop is seen between blocks, and the part of the file already written remains.
    return Result::Stopped;
}

Result unpackEntry(zip_t* archive, zip_uint64_t index, const fs::path& folder, const std::stop_token& stop)
{
    const auto name = safeName(archive, index);
    if (!name || !isFileOrFolder(archive, index))
        return Result::Refused;
    const fs::path path = folder / *name;
    // Made for each entry, since an archive need not list a folder before the files in it.
    if (!files::makeFolder(path.parent_path()))
        return Result::CannotWrite;
    // A folder's name ends in a slash: for `img/` the parent path is the folder `img` itself,
    // which now exists, and no file name is left to unpack.
    return path.has_filename() ? unpackFile(archive, index, path, stop) : Result::Unpacked;
}

} // namespace

Result unpack(const fs::path& archive, const fs::path& folder, std::stop_token stop)
{
    if (!loadZip())
        return Result::Refused;
    // The archive is only read, so it is discarded on every way out; there are no changes to write
    // back.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> opened(zip().open(archive.c_str(), ZIP_RDONLY, nullptr),
                                                                zip().discard);
    if (!opened)
        return Result::Refused;
    const zip_int64_t count = zip().count(opened.get(), 0);
    // An archive without entries skips the loop and counts as unpacked.
    for (zip_int64_t index = 0; index < count; ++index) {
        if (const Result result = unpackEntry(opened.get(), index, folder, stop); result != Result::Unpacked)
            return result;
    }
    return Result::Unpacked;
}

} // namespace engine::archive

/*
 * Reads the source folder into memory once, on construction, and answers lookups from that copy.
 * Files that cannot be read and a listing that fails are reported, and the rest is kept. The
 * lookups return pointers into `m_files`, which no member changes after the constructor.
 */
#include "Tools/packer/core/Sources.h"

#include <algorithm>
#include <fstream>

namespace packer {

namespace fs = std::filesystem;

Sources::Sources(const fs::path& folder, Diagnostics& diagnostics)
{
    // The empty component adds a trailing separator, so that it is cut off too: for "assets", 7
    // characters go and "config/item.xml" remains.
    const std::size_t prefixLength = (folder / "").native().size();
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (!entry->is_regular_file(error))
            continue;
        const std::string& path = entry->path().native();
        if (std::optional<std::string> text = readFile(entry->path()))
            m_files.push_back({path.substr(prefixLength), path, std::move(*text)});
        else
            diagnostics.error({path}, "cannot read this file");
    }
    // The last call to set `error` was the iterator's constructor or an increment, so a failed
    // `is_regular_file` does not show up here.
    if (error)
        diagnostics.error({folder.string()}, "cannot list this folder: {}", error.message());
    // Directories are listed in no fixed order; sorting makes each run see the files alike.
    std::ranges::sort(m_files, {}, &SourceFile::name);
}

std::vector<const SourceFile*> Sources::under(std::string_view folder, std::string_view extension) const
{
    // The slash keeps "layouts" from matching "layouts_old/a.xml".
    const std::string prefix = std::string(folder) + '/';
    std::vector<const SourceFile*> files;
    for (const SourceFile& file : m_files) {
        if (file.name.starts_with(prefix) && file.name.ends_with(extension))
            files.push_back(&file);
    }
    return files;
}

const SourceFile* Sources::find(std::string_view name) const
{
    const auto file = std::ranges::find(m_files, name, &SourceFile::name);
    return file == m_files.end() ? nullptr : &*file;
}

std::optional<std::string> readFile(const fs::path& path)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    // An unopened file or a short read fails here; an empty file succeeds and gives an empty
    // string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size)))
        return std::nullopt;
    return bytes;
}

} // namespace packer

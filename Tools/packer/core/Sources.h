#pragma once

#include "Tools/packer/core/Diagnostics.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace packer {

struct SourceFile {
    std::string name; ///< Within the source folder: "config/item.xml".
    std::string path; ///< As errors show it.
    std::string text;

    Origin at(int line) const { return {path, line}; }
};

/// Every file of the source folder, read once and ordered by name.
class Sources {
public:
    Sources(const std::filesystem::path& folder, Diagnostics& diagnostics);

    const std::vector<SourceFile>& all() const { return m_files; }
    /// The files of one kind at any depth of a folder: `under("config", ".xml")`.
    std::vector<const SourceFile*> under(std::string_view folder, std::string_view extension) const;
    const SourceFile* find(std::string_view name) const;

private:
    std::vector<SourceFile> m_files;
};

std::optional<std::string> readFile(const std::filesystem::path& path);

} // namespace packer

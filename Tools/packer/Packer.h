#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace packer {

struct Outcome {
    std::vector<std::string> errors;  ///< Each as "file:line: error: what".
    std::vector<std::string> written; ///< The outputs that had to be made anew, in order of name.
};

/// Brings the output folder up to date with the asset sources. If a source is refused, nothing is written.
Outcome pack(const std::filesystem::path& sourceFolder, const std::filesystem::path& outputFolder);

} // namespace packer

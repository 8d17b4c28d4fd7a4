#pragma once

#include <filesystem>
#include <stop_token>

namespace engine::archive {

enum class Result {
    Unpacked,
    /// Damaged, or with an entry that is a link, has an absolute name or has a ".." step.
    Refused,
    CannotWrite,
    Stopped,
};

/// Unpacks a zip archive into `folder`. After a failure the folder holds some of the files, so give it a scratch one.
Result unpack(const std::filesystem::path& archive, const std::filesystem::path& folder, std::stop_token stop);

} // namespace engine::archive

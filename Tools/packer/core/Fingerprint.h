#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace packer {

/// A running hash of whatever an output is made from; the same on every run and every machine.
class Fingerprint {
public:
    Fingerprint& add(std::string_view bytes);
    Fingerprint& add(std::uint64_t number);
    /// Adds a file's size and time, for files too large to read on every run.
    Fingerprint& addStamp(const std::filesystem::path& file);

    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325;
};

} // namespace packer

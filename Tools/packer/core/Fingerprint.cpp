/*
 * Folds bytes, numbers and file stamps into one 64-bit hash that depends on their order.
 */
#include "Tools/packer/core/Fingerprint.h"

namespace packer {
namespace {

/// One step of FNV-1a.
std::uint64_t mix(std::uint64_t hash, std::uint8_t byte)
{
    return (hash ^ byte) * 0x100000001b3;
}

} // namespace

Fingerprint& Fingerprint::add(std::string_view bytes)
{
    for (const char byte : bytes)
        m_value = mix(m_value, std::uint8_t(byte));
    // The length marks where a part ends: "ab" then "c" must not count the same as "a" then "bc".
    return add(bytes.size());
}

Fingerprint& Fingerprint::add(std::uint64_t number)
{
    // Shifting takes the lowest byte first, whatever the machine's byte order.
    for (int shift = 0; shift < 64; shift += 8)
        m_value = mix(m_value, std::uint8_t(number >> shift));
    return *this;
}

Fingerprint& Fingerprint::addStamp(const std::filesystem::path& file)
{
    std::error_code ignored;
    add(std::filesystem::file_size(file, ignored));
    return add(std::uint64_t(std::filesystem::last_write_time(file, ignored).time_since_epoch().count()));
}

} // namespace packer

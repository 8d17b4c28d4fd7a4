/*
 * Reads a stored table, unscrambles it in memory and parses it into a document that the returned
 * node shares. The path given by callers is first mapped to the stored name. A read or parse
 * failure is logged, and the caller still gets a file object to query, so no null check is needed.
 */
#include "Game/core/config/QOR_XmlFile.h"

#include "Engine/base/Log.h"
#include "Engine/services/Files.h"

#include <tinyxml2.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

namespace {

constexpr u8 kMask = 0x5A;
constexpr char kEndOfText = '\xFF';

u8 swapHalves(u8 byte)
{
    return std::rotl(byte, 4);
}

} // namespace

QOR_XmlFile QOR_XmlFile::create(std::string_view path)
{
    const std::string name = parseFileName(path);
    if (std::optional<std::string> stored = engine::files::read(name))
        return parse(decrypt_stream(std::move(*stored)), name);
    engine::log::error("The table {} is missing", name);
    return QOR_XmlFile(std::make_shared<tinyxml2::XMLDocument>());
}

QOR_XmlFile QOR_XmlFile::parse(std::string_view xml, std::string_view name)
{
    const auto document = std::make_shared<tinyxml2::XMLDocument>();
    if (document->Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        engine::log::error("The table {} is damaged: {}", name, document->ErrorStr());
    return QOR_XmlFile(document);
}

std::string QOR_XmlFile::parseFileName(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    // Only the text after the last dot is replaced, and a path without a dot is used unchanged.
    return dot == path.npos ? std::string(path) : std::string(path.substr(0, dot)) + ".cb";
}

std::string QOR_XmlFile::decrypt_stream(std::string stored)
{
    // Eight bytes at a time, each as the loop after does it.
    constexpr std::uint64_t kMasks = 0x0101010101010101ull * kMask;
    constexpr std::uint64_t kLowHalves = 0x0f0f0f0f0f0f0f0full;
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= stored.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, stored.data() + at, sizeof bytes);
        bytes ^= kMasks;
        // Masking before the left shift and after the right one keeps each half inside its own
        // byte, so the machine's byte order does not matter.
        bytes = (bytes & kLowHalves) << 4 | ((bytes >> 4) & kLowHalves);
        std::memcpy(stored.data() + at, &bytes, sizeof bytes);
    }
    // The up to seven bytes left over are done singly.
    for (char& byte : std::span(stored).subspan(at))
        byte = char(swapHalves(u8(byte) ^ kMask));
    // Without an end mark find gives npos, and the minimum then keeps the whole text.
    stored.resize(std::min(stored.find(kEndOfText), stored.size()));
    return stored;
}

// Exact reverse of the decoding steps: the halves are swapped first and masked second. For example
// 0x41 becomes 0x14 and then 0x4E; decoding masks 0x4E back to 0x14 and swaps it to 0x41.
std::string QOR_XmlFile::encrypt_stream(std::string plain)
{
    for (char& byte : plain)
        byte = char(swapHalves(u8(byte)) ^ kMask);
    return plain;
}

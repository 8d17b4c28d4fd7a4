/*
 * Stores messages as plain records of a two-byte id, a four-byte payload length and the payload,
 * with big-endian numbers and no file header. Both saving and loading thin the messages out
 * through distinct, so the files stay small and the combined result holds at most two messages per
 * id.
 */
#include "Tests/Support/pilot/Received.h"

#include "Engine/services/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace received {

namespace {

namespace fs = std::filesystem;

// Highest byte first: 0x1234 at width 2 becomes 0x12, 0x34. Bits above the width are dropped.
void putNumber(sandbox::Bytes& bytes, std::uint64_t value, int width)
{
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8)
        bytes.push_back(sandbox::u8(value >> shift));
}

std::uint64_t getNumber(const sandbox::Bytes& bytes, std::size_t& at, int width)
{
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i)
        value = value << 8 | bytes[at++];
    return value;
}

void readFile(const fs::path& path, std::vector<sandbox::Message>& messages)
{
    std::ifstream file(path, std::ios::binary);
    const sandbox::Bytes bytes{std::istreambuf_iterator<char>(file), {}};
    // Six bytes are the id and length. In a file of 20 bytes whose first record has a payload of
    // 10, reading stops at 16, as the 4 left hold no header.
    for (std::size_t at = 0; at + 6 <= bytes.size();) {
        sandbox::Message message;
        message.id = sandbox::MessageId(getNumber(bytes, at, 2));
        const auto length = getNumber(bytes, at, 4);
        // Subtracting from the size, rather than adding to the position, cannot overflow, since
        // the position never passes the end.
        if (length > bytes.size() - at)
            return;
        message.payload.assign(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + length));
        at += length;
        messages.push_back(std::move(message));
    }
}

} // namespace

std::string receivedFolder()
{
    return engine::files::executableFolder() + "received/";
}

std::vector<sandbox::Message> distinct(const std::vector<sandbox::Message>& messages)
{
    // Holds indices into the input. The map also orders the result by id, whatever order the
    // messages came in.
    std::map<sandbox::MessageId, std::pair<std::size_t, std::size_t>> firstAndLongest;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const auto [entry, isNew] = firstAndLongest.try_emplace(messages[i].id, i, i);
        // Strictly longer, so the earliest wins a tie: sizes 4, 9, 9 keep indices 0 and 1.
        if (!isNew && messages[i].payload.size() > messages[entry->second.second].payload.size())
            entry->second.second = i;
    }
    std::vector<sandbox::Message> result;
    for (const auto& [id, indices] : firstAndLongest) {
        result.push_back(messages[indices.first]);
        if (indices.second != indices.first && messages[indices.second] != messages[indices.first])
            result.push_back(messages[indices.second]);
    }
    return result;
}

bool save(const std::string& name, const std::vector<sandbox::Message>& messages)
{
    sandbox::Bytes bytes;
    for (const sandbox::Message& message : distinct(messages)) {
        putNumber(bytes, message.id, 2);
        putNumber(bytes, message.payload.size(), 4);
        bytes.insert(bytes.end(), message.payload.begin(), message.payload.end());
    }
    std::error_code error;
    fs::create_directories(receivedFolder(), error);
    const fs::path path = receivedFolder() + name;
    // Written beside the target and renamed when complete. loadAll picks by extension and so
    // passes over a leftover ".part".
    const fs::path part = path.string() + ".part";
    {
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Also catches a file that could not be opened. Leaving the block closes the file before
        // the rename.
        if (!file.flush())
            return false;
    }
    fs::rename(part, path, error);
    return !error;
}

std::vector<sandbox::Message> loadAll()
{
    std::vector<sandbox::Message> messages;
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code, a folder that does not exist yields no entries instead of throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(receivedFolder(), error)) {
        if (entry.path().extension() == ".msgs")
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting fixes which message counts as the first of its id.
    std::ranges::sort(files);
    for (const fs::path& path : files)
        readFile(path, messages);
    return distinct(messages);
}

} // namespace received

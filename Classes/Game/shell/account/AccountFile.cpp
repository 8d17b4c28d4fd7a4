/*
 * Keeps the last login and servers between runs as five lines of text with every byte scrambled.
 * Loading undoes the scrambling and accepts only that exact shape. A stored password comes back
 * marked as a digest, so passwordDigest hands it on unchanged and saving it again does not hash it
 * twice.
 */
#include "Game/shell/account/AccountFile.h"

#include "Engine/services/Files.h"
#include "Game/core/text/Numbers.h"
#include "Game/shell/account/AccountServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>

namespace {

// Holds both ways: load refuses a longer file, and save leaves the old one in place instead of
// writing it.
constexpr std::size_t kLongestFile = 1023;
constexpr u8 kMask = 0xa6;
constexpr int kHalfByte = 4;

std::string path()
{
    return engine::files::writablePath() + "userData.bin";
}

// The letter A, 0x41, has its halves swapped to 0x14 and becomes 0xb2 under the mask. unscramble
// takes the steps in reverse order.
std::string scramble(std::string text)
{
    for (char& byte : text)
        byte = char(std::rotl(u8(byte), kHalfByte) ^ kMask);
    return text;
}

std::string unscramble(std::string bytes)
{
    for (char& byte : bytes)
        byte = char(std::rotr(u8(byte ^ kMask), kHalfByte));
    return bytes;
}

} // namespace

std::optional<AccountFile> AccountFile::load()
{
    const auto bytes = engine::files::read(path());
    if (!bytes || bytes->size() > kLongestFile)
        return std::nullopt;
    return resolvUserData(unscramble(*bytes));
}

std::optional<AccountFile> AccountFile::resolvUserData(std::string_view text)
{
    std::array<std::string, 5> lines;
    if (std::ranges::count(text, '\n') != std::ssize(lines) || !text.ends_with('\n'))
        return std::nullopt;
    // The check above has counted five line ends, so each find succeeds.
    for (std::string& line : lines) {
        line = text.substr(0, text.find('\n'));
        text.remove_prefix(line.size() + 1);
    }
    const auto& [account, password, isDigest, last, previous] = lines;
    return AccountFile{
        {account, password, leadingInteger(isDigest) != 0}, toNumber<int>(last), toNumber<int>(previous)};
}

void AccountFile::save() const
{
    const bool hasPassword = !login.password.empty();
    const std::string text =
        fmt::format("{}\n{}\n{:d}\n{}\n{}\n", login.account, hasPassword ? account::passwordDigest(login) : "",
                    hasPassword, lastServer, previousServer);
    // The digest is all that a login needs, so nobody else may read it.
    if (text.size() <= kLongestFile)
        engine::files::write(path(), scramble(text), engine::files::Access::OwnerOnly);
}

/*
 * Builds the addresses and the form body of the account server's requests and reads its replies,
 * but sends nothing itself. A login or a password change proves the password by a key, an MD5 over
 * the account, the password's digest, the time and the host's signing string. The time travels
 * beside the key, which could not be checked without it. All hashing goes through the library that
 * loadCrypto fetches on first use, and the caller hands the response to readReply.
 */
#include "Game/shell/account/AccountServer.h"

#include "Engine/base/LateLibrary.h"
#include "Engine/base/Log.h"
#include "Engine/loop/Clock.h"
#include "Engine/services/Host.h"
#include "Game/shell/account/AccountIds.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/evp.h>

#include <array>

namespace account {
namespace {

using engine::host;
using engine::http::urlEncode;

/// Only the account's requests need it, so it is loaded by the first of them, not at the start.
constexpr const char* kCryptoLibrary = "libcrypto.so.3";

// The types come from OpenSSL's own declarations. decltype does not call the functions, so this
// creates no link to the library.
struct Calls {
    decltype(&EVP_Digest) digest;
    decltype(&EVP_md5) md5;
};

/// Null when the library or one of its calls is missing; it stays loaded.
const Calls* loadCrypto()
{
    // Being static, this runs once: a failure is logged a single time, remembered, and not tried
    // again until the next start.
    static const std::optional<Calls> loaded = []() -> std::optional<Calls> {
        engine::LateLibrary library(kCryptoLibrary);
        Calls calls{};
        library.find(calls.digest, "EVP_Digest");
        library.find(calls.md5, "EVP_md5");
        if (library.hasAll())
            return calls;
        engine::log::error("Cannot load {}: no account requests", kCryptoLibrary);
        return std::nullopt;
    }();
    return loaded ? &*loaded : nullptr;
}

/// Empty when the library is missing.
std::string md5(std::string_view text)
{
    const Calls* crypto = loadCrypto();
    std::array<unsigned char, 16> digest{};
    if (!crypto || crypto->digest(text.data(), text.size(), digest.data(), nullptr, crypto->md5(), nullptr) != 1)
        return {};
    // Two digits for each byte, so 0x0a is written as 0a and the result has 32 characters.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// The time has to be the very value that the request sends as curtime, or the server would compute
// another key.
std::string loginKey(const QOR_LoginData& login, i64 time)
{
    return md5(fmt::format("{}{}{}{}", login.account, passwordDigest(login), time, host().settings().signingString));
}

const std::string& baseUrl()
{
    return host().settings().accountServer;
}

std::string versionField()
{
    return "&version=" + host().app().version;
}

std::string deviceIdField()
{
    return "&devid=" + urlEncode(host().device().uniqueId);
}

std::string noChannelField(int platformId)
{
    return platformId == platform::None ? "&hd=1" : "";
}

// Each field starts with an ampersand, so this can only follow a first parameter. The values are
// encoded because a device name may hold spaces or ampersands.
std::string deviceSuffix(int platformId)
{
    const engine::DeviceFacts& device = host().device();
    const std::pair<std::string_view, std::string_view> facts[] = {{"device", device.name},
                                                                   {"device_model", device.model},
                                                                   {"imei", device.imei},
                                                                   {"resolution", device.resolution},
                                                                   {"net", device.networkProvider},
                                                                   {"ram", device.memorySize},
                                                                   {"os", device.osVersion},
                                                                   {"ip", device.ipAddress},
                                                                   {"mac", device.macAddress},
                                                                   {"screen", device.screenInfo},
                                                                   {"net_status", device.networkStatus},
                                                                   {"brand", device.brand}};
    std::string suffix;
    for (const auto& [key, value] : facts)
        suffix += fmt::format("&{}={}", key, urlEncode(value));
    return suffix + noChannelField(platformId);
}

} // namespace

// A password from the account file is already a digest, and hashing it again would give a value
// that no longer matches the account. A typed one gets the salt appended and is then hashed.
std::string passwordDigest(const QOR_LoginData& login)
{
    return login.passwordIsDigest ? login.password : md5(login.password + host().settings().passwordSalt);
}

std::string serverListUrl(int platformId)
{
    return fmt::format("{}server_list?srctype={}{}", baseUrl(), platformId, versionField());
}

std::string loginUrl(const QOR_LoginData& login, int platformId)
{
    // Read once for both the key and curtime; two readings could differ and spoil the key.
    const i64 time = engine::clock::now();
    return fmt::format("{}baseinfo/?account={}&loginkey={}&curtime={}{}{}", baseUrl(), urlEncode(login.account),
                       loginKey(login, time), time, versionField(), deviceSuffix(platformId));
}

// A guest has no account and no key: the device's MAC address and unique id stand in for them.
std::string guestUrl(int platformId)
{
    return fmt::format("{}guest?macaddr={}{}{}{}", baseUrl(), urlEncode(host().device().macAddress), deviceIdField(),
                       versionField(), deviceSuffix(platformId));
}

std::string channelLoginUrl(const Channel& channel, std::string_view sdkParams)
{
    const auto params = JsonObject::parse(sdkParams);
    // Parameters that are not a JSON object leave only the server's base address, without a login
    // path.
    if (!params)
        return baseUrl();
    // The channel's path has to contain a first query parameter already, since the fields after it
    // begin with an ampersand.
    return baseUrl() + channel.loginPath(*params) + deviceIdField() + versionField() + deviceSuffix(channel.platformId);
}

std::string creationUrl()
{
    return baseUrl() + "create/";
}

// Goes with creationUrl as a form, so its values are encoded as in an address. The password is
// sent as its digest, with no key, as the account does not exist yet.
std::string creationBody(const QOR_LoginData& login, std::string_view phone, int platformId)
{
    return fmt::format("account={}&password={}&phoneNum={}{}{}{}", urlEncode(login.account), passwordDigest(login),
                       urlEncode(phone), deviceIdField(), deviceSuffix(platformId), versionField());
}

// The key comes from the current password and so proves that the player knows it; the wanted one
// is sent only as a digest.
std::string passwordChangeUrl(const QOR_LoginData& current, const QOR_LoginData& wanted, int platformId)
{
    const i64 time = engine::clock::now();
    return fmt::format("{}change_password?account={}&loginkey={}&newpassword={}&curtime={}{}", baseUrl(),
                       urlEncode(current.account), loginKey(current, time), passwordDigest(wanted), time,
                       noChannelField(platformId));
}

// Nothing means that no usable answer came: the request failed, the body is not a JSON object, or
// it has no integer result. A refusal by the server is still a Reply, with its code in the result,
// so callers can tell the two apart.
std::optional<Reply> readReply(const engine::http::Response& response)
{
    const auto fields = response.isOk() ? JsonObject::parse(response.body) : std::nullopt;
    const auto result = fields ? fields->integer("result") : std::nullopt;
    if (!result)
        return std::nullopt;
    return Reply{*result, *fields};
}

} // namespace account

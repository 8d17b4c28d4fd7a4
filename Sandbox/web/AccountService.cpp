/*
 * Answers the account server's requests: respond matches method and path, and the chosen handler
 * reads its parameters through require and works on the accounts in the shared World. Login and
 * account handlers reply with JSON whose result field is a code from an enum of their own.
 * Password and channel logins both end in admit, which replaces the account's ticket. The payment
 * check gets a token derived from the current ticket, so another login changes that token too.
 */
#include "Sandbox/web/AccountService.h"

#include "Sandbox/features/shell/Payments.h"
#include "Sandbox/net/Errors.h"

#include <fmt/ranges.h>
#include <json/json.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace sandbox {
namespace {

enum class LoginResult { Success = 0, UnknownAccount = 1, WrongPassword = 2, BadAccount = 3 };
// Success is 1 here but 0 in the other enums, so the codes are not interchangeable.
enum class GuestResult { Success = 1 };
enum class CreateResult { Success = 0, NameTaken = 1, BadAccount = 2, BadPhone = 3, BadPassword = 4 };
enum class ChangeResult { Success = 0, UnknownAccount = 1, WrongPassword = 2, BadNewPassword = 3 };

constexpr std::size_t kDigestLength = 32;
constexpr std::size_t kLongestAccount = 32;

std::string md5(std::string_view text)
{
    // kDigestLength counts hex digits, two to a byte. The 02 in the format keeps leading zeros:
    // byte 0x0a must give "0a" for the text to reach 32 digits.
    std::array<unsigned char, kDigestLength / 2> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

bool isDigest(std::string_view text)
{
    // Upper-case digits are refused: loginKey hashes the digest as text, so a change of case would
    // change the key.
    return text.size() == kDigestLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

template <class Result>
HttpReply result(Result code, Json::Value reply = {})
{
    reply["result"] = static_cast<int>(code);
    return jsonReply(reply);
}

bool isSignedBy(const Account& account, const HttpRequest& request)
{
    // A channel's user has an empty digest and fails here, before loginkey and curtime are even
    // required, so such an account cannot log in by password.
    return isDigest(account.passwordDigest) &&
           request.require("loginkey") == loginKey(account.name, account.passwordDigest, request.require("curtime"));
}

/// Channels name their user in different ways, and some leave it to the session: then the device stands for the user.
std::string channelUser(const HttpRequest& request)
{
    // The first name present wins, even with an empty value; logInThroughChannel answers that with
    // BadAccount.
    for (const char* name : {"uid", "uin", "openid", "ssoid", "game_uin"}) {
        if (request.parameters.contains(name))
            return request.require(name);
    }
    return request.require("devid");
}

/// A parameter that must be a number in decimal.
template <class T>
T requireNumber(const HttpRequest& request, const std::string& name)
{
    const std::string digits = request.require(name);
    T value{};
    // from_chars stops at the first character that is no digit, so the end is compared too: "12x"
    // would otherwise pass as 12. A value too large for T, such as 70000 for a u16, sets the error
    // code.
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size())
        fail("{} has no number in \"{}\"", request.path, name);
    return value;
}

std::string accessToken(const Account& account)
{
    return md5(account.ticket);
}

} // namespace

std::string passwordDigest(std::string_view password)
{
    return md5(fmt::format("{}{}", password, kPasswordSalt));
}

std::string loginKey(std::string_view account, std::string_view digest, std::string_view time)
{
    // The parts are joined in this order with no separator, and whoever signs a request must do
    // the same for isSignedBy to match.
    return md5(fmt::format("{}{}{}{}", account, digest, time, kSigningString));
}

std::optional<HttpReply> AccountService::respond(const HttpRequest& request)
{
    const auto route = request.method + ' ' + request.path;
    if (route == "GET /server_list")
        return listServers(request);
    if (route == "GET /baseinfo/")
        return logIn(request);
    if (route == "GET /guest")
        return makeGuest(request);
    if (route == "POST /create/")
        return createAccount(request);
    if (route == "GET /change_password")
        return changePassword(request);
    if (route == "POST /pay_notify")
        return takePaymentNotice(request);
    // A prefix match: whatever follows "/login" tells channels apart and becomes part of the
    // account's name.
    if (route.starts_with("GET /login"))
        return logInThroughChannel(request);
    return std::nullopt;
}

HttpReply AccountService::listServers(const HttpRequest& request) const
{
    // Only the presence of these two is checked; their values do not affect the list.
    request.require("srctype");
    request.require("version");
    Json::Value reply;
    reply["server_list"] = serverLines();
    return result(LoginResult::Success, reply);
}

HttpReply AccountService::logIn(const HttpRequest& request)
{
    Account* account = m_world.accounts.find(request.require("account"));
    if (!account)
        return result(LoginResult::UnknownAccount);
    return isSignedBy(*account, request) ? admit(*account) : result(LoginResult::WrongPassword);
}

HttpReply AccountService::logInThroughChannel(const HttpRequest& request)
{
    const auto user = channelUser(request);
    if (user.empty())
        return result(LoginResult::BadAccount);
    // With the path in the name, user 7 of "/login/a" becomes "/login/a/7" and stays distinct from
    // user 7 of "/login/b".
    const auto name = request.path + '/' + user;
    Account* account = m_world.accounts.find(name);
    return admit(account ? *account : m_world.accounts.add(name, {}));
}

HttpReply AccountService::makeGuest(const HttpRequest& request)
{
    const auto device = md5(request.require("devid"));
    // The name depends only on the device, so a returning device finds its account again and gets
    // the digest it holds now, even after a password change.
    const auto name = "guest" + device.substr(0, 6);
    const Account* account = m_world.accounts.find(name);
    if (!account)
        account = &m_world.accounts.add(name, passwordDigest(device));

    Json::Value reply;
    reply["account"] = account->name;
    reply["password"] = account->passwordDigest;
    return result(GuestResult::Success, reply);
}

HttpReply AccountService::createAccount(const HttpRequest& request)
{
    const auto name = request.require("account");
    const auto digest = request.require("password");
    // The checks run in a fixed order and the first failure decides the code. The password arrives
    // already digested, and the phone number is checked but not stored.
    if (name.empty() || name.size() > kLongestAccount)
        return result(CreateResult::BadAccount);
    if (m_world.accounts.find(name))
        return result(CreateResult::NameTaken);
    if (request.require("phoneNum").find_first_not_of("0123456789+-# ") != std::string::npos)
        return result(CreateResult::BadPhone);
    if (!isDigest(digest))
        return result(CreateResult::BadPassword);
    m_world.accounts.add(name, digest);
    return result(CreateResult::Success);
}

HttpReply AccountService::changePassword(const HttpRequest& request)
{
    Account* account = m_world.accounts.find(request.require("account"));
    const auto digest = request.require("newpassword");
    if (!account)
        return result(ChangeResult::UnknownAccount);
    // The request must be signed with the old digest, which is why the new one is stored only at
    // the end.
    if (!isSignedBy(*account, request))
        return result(ChangeResult::WrongPassword);
    if (!isDigest(digest))
        return result(ChangeResult::BadNewPassword);
    account->passwordDigest = digest;
    return result(ChangeResult::Success);
}

HttpReply AccountService::takePaymentNotice(const HttpRequest& request)
{
    const PaymentNotice notice{.accountId = requireNumber<u32>(request, "Accid"),
                               .serverId = requireNumber<u16>(request, "ServerId"),
                               .roleId = requireNumber<u32>(request, "RoleID"),
                               .packageId = requireNumber<u32>(request, "Id"),
                               .receipt = request.require("receipt"),
                               .accessToken = request.require("AccessToken")};
    request.require("OrderId");
    const Account* account = m_world.accounts.find(notice.accountId);
    // Without a login there is no ticket, and the token stays empty instead of becoming the digest
    // of an empty string.
    const std::string token = account && !account->ticket.empty() ? accessToken(*account) : std::string();
    // The qualifier is needed because this method hides the free function of the same name.
    if (!sandbox::takePaymentNotice(m_world, notice, token))
        return {.status = 403};
    return jsonReply(Json::Value(Json::objectValue));
}

HttpReply AccountService::admit(Account& account)
{
    // Read before the ticket is overwritten: an account counts as new until its first login, even
    // if it was created earlier.
    const bool isNew = account.ticket.empty();
    // The running number makes the text differ at each login; the first one, for account 100001,
    // hashes "ticket 1 of 100001".
    account.ticket = md5(fmt::format("ticket {} of {}", ++m_ticketsIssued, account.id));
    account.ticketTime = m_world.now();

    std::string history;
    for (const u16 id : account.recentServers) {
        // Servers that the world no longer lists are left out of the history.
        if (const ServerEntry* server = m_world.findServer(id))
            history += serverLine(*server);
    }

    Json::Value reply;
    reply["accid"] = account.id;
    reply["login_ticket"] = account.ticket;
    reply["valid_time"] = std::to_string(account.ticketTime);
    reply["login_history"] = history;
    reply["server_list"] = serverLines();
    reply["access_token"] = accessToken(account);
    reply["notify_url"] = m_notifyAddress;
    reply["user_id"] = fmt::format("user{}", account.id);
    reply["is_new_account"] = isNew ? 1 : 0;
    return result(LoginResult::Success, reply);
}

std::string AccountService::serverLine(const ServerEntry& server) const
{
    return fmt::format("{},{},{},127.0.0.1,{}\n", static_cast<int>(server.status), server.name, server.id, m_gamePort);
}

std::string AccountService::serverLines() const
{
    std::string lines;
    for (const ServerEntry& server : m_world.servers)
        lines += serverLine(server);
    return lines;
}

} // namespace sandbox

#pragma once

#include "Engine/services/Http.h"
#include "Game/shell/account/Channel.h"
#include "Game/shell/account/JsonObject.h"
#include "Game/shell/account/QOR_LoginData.h"

/// How the client speaks to the account server. The addresses carry secrets: keep them out of the log.
namespace account {

std::string passwordDigest(const QOR_LoginData& login);

std::string serverListUrl(int platformId);
std::string loginUrl(const QOR_LoginData& login, int platformId);
std::string guestUrl(int platformId);
std::string channelLoginUrl(const Channel& channel, std::string_view sdkParams);
std::string creationUrl();
std::string creationBody(const QOR_LoginData& login, std::string_view phone, int platformId);
std::string passwordChangeUrl(const QOR_LoginData& current, const QOR_LoginData& wanted, int platformId);

struct Reply {
    int result = 0;
    JsonObject fields;
};

/// Nothing when the request failed, or what came back is not a JSON object with a "result".
std::optional<Reply> readReply(const engine::http::Response& response);

} // namespace account

/*
 * Looks up request parameters, reporting a missing one through fail with an empty string as the
 * fallback, and turns JSON values into reply bodies.
 */
#include "Sandbox/web/Http.h"

#include "Sandbox/net/Errors.h"

#include <json/json.h>

namespace sandbox {

std::string HttpRequest::require(const std::string& name) const
{
    if (const auto found = parameters.find(name); found != parameters.end())
        return found->second;
    fail("{} lacks the parameter \"{}\"", path, name);
    return {};
}

HttpReply jsonReply(const Json::Value& value)
{
    return {.body = Json::writeString(Json::StreamWriterBuilder(), value)};
}

} // namespace sandbox

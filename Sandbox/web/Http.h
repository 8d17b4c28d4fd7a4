#pragma once

#include <map>
#include <string>

namespace Json {
class Value;
}

namespace sandbox {

struct HttpRequest {
    std::string method;
    /// The path and query exactly as they were sent: "/server_list?srctype=0&version=1.0.0".
    std::string url;
    std::string body;
    std::string path;
    /// The decoded values of the query or the form.
    std::map<std::string, std::string> parameters;

    /// A parameter that the interface requires; a request without it is a sandbox error.
    std::string require(const std::string& name) const;
};

struct HttpReply {
    int status = 200;
    std::string body;
    /// The connection breaks after half of the body.
    bool cut = false;
};

HttpReply jsonReply(const Json::Value& value);

} // namespace sandbox

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The plain members of a JSON object from a server or a store. Arrays and nested objects are left out.
class JsonObject {
public:
    /// Nothing when the text is not a JSON object.
    static std::optional<JsonObject> parse(std::string_view json);

    /// A string, or a number in decimal; empty when the member is missing.
    std::string text(const std::string& key) const;
    /// Nothing unless the member is a whole number, in quotes or not.
    std::optional<int> integer(const std::string& key) const;

private:
    std::map<std::string, std::string> m_members;
};

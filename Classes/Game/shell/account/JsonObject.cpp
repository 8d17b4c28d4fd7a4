#include "Game/shell/account/JsonObject.h"

#include <json/json.h>

#include <charconv>
#include <cstdint>
#include <memory>

std::optional<JsonObject> JsonObject::parse(std::string_view json)
{
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    Json::Value root;
    try {
        if (!reader->parse(json.data(), json.data() + json.size(), &root, nullptr) || !root.isObject())
            return std::nullopt;
    } catch (const Json::Exception&) { // The reader's way of refusing too deep a nesting.
        return std::nullopt;
    }

    JsonObject object;
    for (const std::string& key : root.getMemberNames()) {
        if (const Json::Value& value = root[key]; value.isString() || value.isNumeric())
            object.m_members[key] = value.asString();
    }
    return object;
}

std::string JsonObject::text(const std::string& key) const
{
    const auto found = m_members.find(key);
    return found == m_members.end() ? std::string() : found->second;
}

std::optional<int> JsonObject::integer(const std::string& key) const
{
    const std::string digits = text(key);
    const char* const end = digits.data() + digits.size();
    std::int64_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return static_cast<int>(value);
}

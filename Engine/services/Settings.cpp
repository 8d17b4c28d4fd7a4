#include "Engine/services/Settings.h"

#include "Engine/base/Immortal.h"
#include "Engine/base/Log.h"
#include "Engine/loop/Loop.h"
#include "Engine/services/Files.h"

#include <json/json.h>

#include <charconv>
#include <fstream>
#include <map>

namespace engine::settings {

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

struct Store {
    std::string path;
    Values values;
    bool changed = false;
};

Store& store()
{
    static Immortal<Store> instance;
    return *instance;
}

bool parseObject(std::istream& input, Json::Value& root)
{
    try {
        return Json::parseFromStream(Json::CharReaderBuilder(), input, &root, nullptr) && root.isObject();
    } catch (const Json::Exception&) { // Thrown for nesting that is too deep.
        return false;
    }
}

Values load(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    Json::Value root;
    if (!parseObject(file, root)) {
        log::warning("{} is damaged; starting from the default settings", path);
        return {};
    }
    Values values;
    for (const std::string& key : root.getMemberNames()) {
        if (root[key].isString())
            values.emplace(key, root[key].asString());
    }
    return values;
}

std::string toJson(const Values& values)
{
    Json::Value root(Json::objectValue);
    for (const auto& [key, value] : values)
        root[key] = value;
    Json::StreamWriterBuilder writer;
    writer["emitUTF8"] = true; // Escaping would garble bytes that are not UTF-8.
    return Json::writeString(writer, root) + '\n';
}

} // namespace

void open(std::string path)
{
    close();
    store().values = load(path);
    store().path = std::move(path);
}

void close()
{
    flush();
    store() = {};
}

void flush()
{
    Store& current = store();
    if (!current.changed)
        return;
    if (files::write(current.path, toJson(current.values)))
        current.changed = false;
    else
        log::error("Cannot save the settings to {}", current.path);
}

bool getBool(std::string_view key, bool fallback)
{
    const std::string text = getString(key);
    return text == "true" || (fallback && text != "false");
}

int getInt(std::string_view key, int fallback)
{
    const std::string text = getString(key);
    const char* const end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? value : fallback;
}

std::string getString(std::string_view key, std::string_view fallback)
{
    const auto found = store().values.find(key);
    return found == store().values.end() ? std::string(fallback) : found->second;
}

void setBool(std::string_view key, bool value)
{
    setString(key, value ? "true" : "false");
}

void setInt(std::string_view key, int value)
{
    setString(key, std::to_string(value));
}

void setString(std::string_view key, std::string_view value)
{
    Store& current = store();
    const auto [entry, isNew] = current.values.try_emplace(std::string(key));
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    if (current.path.empty())
        return;
    current.changed = true;
    loop::post(flush);
}

} // namespace engine::settings

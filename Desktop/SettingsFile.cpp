/*
 * Reads the launch settings from a strict JSON file, or gives an exit that describes the first
 * problem found. One table ties each JSON key to a member and to the kind of check it must pass,
 * and the reader walks it in order. Keys outside the table are ignored. Problems name the key or
 * the position but not the value found, because the file holds secrets.
 */
#include "Desktop/SettingsFile.h"

#include "Desktop/StandInPaymentPlugin.h"

#include <fmt/core.h>
#include <json/json.h>

#include <fstream>
#include <optional>

namespace desktop {

namespace {

using engine::LaunchSettings;

// BaseAddress and Text must be present, though a Text may be empty; OptionalText may be left out
// or null.
enum class Kind { BaseAddress, Text, OptionalText };

// The pointer to member lets one loop fill the different fields.
struct Key {
    const char* name;
    std::string LaunchSettings::*field;
    Kind kind;
};

constexpr Key kKeys[] = {
    {"accountServer", &LaunchSettings::accountServer, Kind::BaseAddress},
    {"updateServer", &LaunchSettings::updateServer, Kind::BaseAddress},
    {"passwordSalt", &LaunchSettings::passwordSalt, Kind::Text},
    {"signingString", &LaunchSettings::signingString, Kind::Text},
    {"analyticsKey", &LaunchSettings::analyticsKey, Kind::Text},
    {"displayName", &LaunchSettings::displayName, Kind::Text},
    {"channel", &LaunchSettings::channel, Kind::OptionalText},
    {"payments", &LaunchSettings::payments, Kind::OptionalText},
    {"developerFolder", &LaunchSettings::developerFolder, Kind::OptionalText},
    {"developerRecord", &LaunchSettings::developerRecord, Kind::OptionalText},
    {"developerRecordTitle", &LaunchSettings::developerRecordTitle, Kind::OptionalText},
};

/// What is wrong with the text, if anything.
std::optional<std::string> parseObject(std::istream& input, Json::Value& root)
{
    Json::CharReaderBuilder reader;
    // Strict mode refuses comments, repeated keys and anything after the closing brace.
    Json::CharReaderBuilder::strictMode(&reader.settings_);
    std::string errors;
    try {
        // An array also parses in strict mode, so the type is checked as well. The error text is
        // then empty and the last return applies.
        if (Json::parseFromStream(reader, input, &root, &errors) && root.isObject())
            return std::nullopt;
    } catch (const Json::Exception&) { // Thrown for nesting that is too deep.
        return "not a JSON object";
    }
    // The report opens with "* Line 3, Column 7"; what follows may quote a secret.
    if (errors.starts_with("* "))
        return fmt::format("not valid JSON ({})", errors.substr(2, errors.find('\n') - 2));
    return "not a JSON object";
}

std::optional<std::string> checkValue(const Key& key, const Json::Value& value)
{
    // A key that is absent and one set to null look the same here. The optional ones leave before
    // the string check, which null would fail.
    if (value.isNull() && key.kind == Kind::OptionalText)
        return std::nullopt;
    if (value.isNull())
        return fmt::format("\"{}\" is missing", key.name);
    if (!value.isString())
        return fmt::format("\"{}\" must be a string", key.name);
    // This one key has a fixed value, so it is picked out by its member and not by its kind.
    if (key.field == &LaunchSettings::payments && value.asString() != kStandInPayments)
        return fmt::format("\"{}\" must be \"{}\" or left out", key.name, kStandInPayments);
    if (key.kind == Kind::BaseAddress && !(engine::isWebLink(value.asString()) && value.asString().ends_with('/')))
        return fmt::format("\"{}\" must be an http or https address ending in \"/\"", key.name);
    return std::nullopt;
}

Exit malformed(const std::string& path, const std::string& problem)
{
    return {Exit::kFailure, fmt::format("{}: {}; mend the file as README.md describes", path, problem)};
}

} // namespace

OrExit<LaunchSettings> readSettingsFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return Exit{Exit::kFailure,
                    fmt::format("cannot read the settings file {}; name one with --settings, or run ./play", path)};
    Json::Value root;
    if (const auto problem = parseObject(file, root))
        return malformed(path, *problem);

    LaunchSettings settings;
    for (const Key& key : kKeys) {
        // Looking up a missing key adds a null member, which works because parseObject has made
        // sure that the root is an object.
        if (const auto problem = checkValue(key, root[key.name]))
            return malformed(path, *problem);
        // Null converts to an empty string, so an optional setting that was left out ends up
        // empty.
        settings.*key.field = root[key.name].asString();
    }
    return settings;
}

} // namespace desktop

/*
 * Builds setting keys from the chosen server, the role's id and a name, so that roles don't
 * overwrite each other's values. The setter and the getter go through the same key builder, and so
 * agree on the key. Feature switches come from a local table instead and depend on no role.
 */
#include "Game/core/helper/Preferences.h"

#include "Engine/services/Files.h"
#include "Engine/services/Settings.h"
#include "Game/core/Hooks.h"
#include "Game/core/config/QOR_Singleton.h"
#include "Game/core/role/QOR_RoleData.h"
#include "Game/core/tables/QOR_LocalConfig.h"

#include <fmt/format.h>

#include <optional>

namespace NSGameHelper {
namespace {

// Empty while no server is chosen, which callers must test before use. Server 3, role 42 and key
// "music" give "3_42_music".
std::optional<std::string> roleKey(std::string_view key)
{
    const auto server = hooks::chosenServer();
    if (!server)
        return std::nullopt;
    return fmt::format("{}_{}_{}", *server, i32(instance<QOR_RoleData>().getRoleID()), key);
}

} // namespace

std::string getExtenalPath()
{
    return engine::files::writablePath() + "external_path/";
}

bool setStringForkeyBindRole(std::string_view key, std::string_view value)
{
    const auto fullKey = roleKey(key);
    if (!fullKey)
        return false;
    engine::settings::setString(*fullKey, value);
    // Flushed with the write, so the new value doesn't wait for a later flush.
    engine::settings::flush();
    return true;
}

std::string getStringForkeyBindRole(std::string_view key, std::string_view fallback)
{
    const auto fullKey = roleKey(key);
    return fullKey ? engine::settings::getString(*fullKey, fallback) : std::string(fallback);
}

bool isFunctionOfXml(u32 type)
{
    const auto* row = instance<QOR_LocalConfig>().queryConfigItemByKey<QOR_OnUiFun>(type, LocalList::FunctionSwitches);
    return !row || row->getonValue() != 0;
}

} // namespace NSGameHelper

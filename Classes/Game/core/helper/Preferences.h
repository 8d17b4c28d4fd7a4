#pragma once

#include "Game/core/Types.h"

/// What this installation keeps and allows.
namespace NSGameHelper {

/// The folder of downloaded resources, ending in "/".
std::string getExtenalPath();

/// Settings of the present role on the present server. Without a server the setter is false and the getter
/// gives `fallback`.
bool setStringForkeyBindRole(std::string_view key, std::string_view value);
std::string getStringForkeyBindRole(std::string_view key, std::string_view fallback = {});

/// Whether the local switch table lets a feature show; one without a row shows.
bool isFunctionOfXml(u32 type);

} // namespace NSGameHelper

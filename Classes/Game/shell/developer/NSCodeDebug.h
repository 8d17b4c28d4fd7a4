#pragma once

#include "Engine/scene/Scenes.h"

/// The developer's tools, which the application runs in place of the first scene when `getIsDebug` is edited to
/// say so. Their paths come from the settings file.
namespace NSCodeDebug {

constexpr bool getIsDebug()
{
    return false;
}

/// Loads the tables, runs `generalCode` and shows a rule window.
engine::RefPtr<engine::Scene> scene();
/// Writes a window class into the developer's folder; nothing when the settings name none.
void generalCode();
/// Replays the record that the settings name and gives its scene; an empty scene when the file does not open.
engine::RefPtr<engine::Scene> battle_record();

} // namespace NSCodeDebug

#pragma once

#include "Engine/base/Geometry.h"
#include "Engine/services/Host.h"

namespace desktop {

engine::AppFacts describeApp();

/// This machine, as the account server hears of it. Nothing in it identifies the hardware: the unique id is a random
/// one, made at the first start and kept in the settings store.
engine::DeviceFacts describeDevice(engine::Size screen);

} // namespace desktop

#pragma once

#include "Engine/scene/Node.h"
#include "Game/core/Types.h"

/// Shows a window on the main scene's detail layer or, while another scene runs, on that. Null is ignored.
void pushDetailWindow(const RefPtr<engine::Node>& window);

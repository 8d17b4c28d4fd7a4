#pragma once

#include "Game/core/Ui.h"
#include "Game/shell/tutorial/QOR_TutorialManager.h"

namespace tutorial {

/// Keeps a list or a map from scrolling away under the tutorial's pointer. False once it is free again.
inline bool holdWhileGuiding(ScrollView& view)
{
    const bool guiding = instance<QOR_TutorialManager>().getIsGuiding();
    view.setTouchEnabled(!guiding);
    return guiding;
}

} // namespace tutorial

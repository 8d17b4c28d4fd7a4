#pragma once

#include "Game/core/Types.h"

#include <functional>

class QOR_ItemData;

/// Where the buttons of item cells send their taps. A window fills in the callbacks that it needs, and keeps the
/// bundle for as long as its cells are on stage.
struct QOR_ItemSelector {
    using Callback = std::function<void(QOR_ItemData& item)>;

    Callback enhance;
    Callback levelUp;
    Callback equip;
    Callback choose;
    Callback use;
    Callback compose;
    std::function<void(QOR_ItemData& box, u16 count)> openBox;
};

#pragma once

#include "Game/core/Ui.h"

/// Lays its children, which are centred on their origins, out as a grid from the top left.
class QOR_LayerIconUnitContainerEx : public engine::Layer {
public:
    QOR_LayerIconUnitContainerEx() { setAnchor({}); }

    /// Takes that width and the height of its rows. Fewer children than fill a row are spread over it.
    void adjust(float width, Size unitSize);
};
